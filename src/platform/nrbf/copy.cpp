/*
 * Walks a value by its type description, going through sequences item by item and replacing each
 * record by a copy. Other kinds of value are left as they are.
 */
#include "platform/nrbf/copy.h"

#include <unordered_map>

namespace nrbf {
namespace {

using Copies = std::unordered_map<const void*, std::shared_ptr<void>>;

void Detach(const Type& type, void* slot, Copies& copies) {
    if (type.IsSequence()) {
        const Type& element = *type.sequence.element;
        const size_t count = type.sequence.count(slot);
        void* items = type.sequence.resize(slot, count);
        for (size_t i = 0; i < count; ++i) Detach(element, At(items, i * element.size), copies);
    } else if (const void* original = type.kind == Type::Kind::Record ? type.record.get(slot) : nullptr) {
        // The copy is entered before its fields are visited, so a cycle finds it and ends. The
        // reference stays valid during the recursion because an `unordered_map` does not move its
        // elements.
        auto& copy = copies[original];
        if (!copy) {
            copy = type.record.make(original);
            for (const Field& field : type.record.fields) {
                Detach(*field.type, At(copy.get(), field.offset), copies);
            }
        }
        type.record.set(slot, copy);
    }
}

}  // namespace

void Detach(const Type& type, void* slot) {
    // A new map for each call, so sharing is kept only within one call.
    Copies copies;
    Detach(type, slot, copies);
}

}  // namespace nrbf
