#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/nrbf/record.h"
#include "platform/nrbf/wire.h"

namespace nrbf {

struct Type;

struct Field {
    std::string name;
    const Type* type;
    /// In bytes from the start of the record.
    size_t offset;
    bool nullWhenEmpty = false;
};

/// Describes a C++ type at run time, so that the reader, the writer and the copier are compiled only once.
/// A "slot" is the address of a variable of that type; a record's slot is a `shared_ptr` to it.
struct Type {
    enum class Kind { Bool, Int32, Int64, Single, Double, Enum, Text, Record, List, Array, Table };

    Kind kind;
    /// As the format spells it, such as "Match+DifficultyMode". Empty for lists, arrays and tables.
    std::string name;
    /// The size of a slot.
    size_t size;
    /// Set for the numbers and bool.
    wire::Primitive primitive = wire::Primitive::None;

    struct RecordAccess {
        std::vector<Field> fields;
        size_t size = 0;
        size_t emptyFormsOffset = 0;
        const void* (*get)(const void* slot) = nullptr;
        void (*set)(void* slot, const std::shared_ptr<void>& record) = nullptr;
        /// A shallow copy of `original`, or a default record when that is null.
        std::shared_ptr<void> (*make)(const void* original) = nullptr;
        void (*validate)(const void* record) = nullptr;
    } record;

    struct SequenceAccess {
        const Type* element = nullptr;
        size_t (*count)(const void* slot) = nullptr;
        const void* (*items)(const void* slot) = nullptr;
        /// Returns the first item's slot.
        void* (*resize)(void* slot, size_t count) = nullptr;
    } sequence;

    bool IsSequence() const { return kind == Kind::List || kind == Kind::Array; }
    /// Whether the slot holds a text or a sequence with nothing in it.
    bool IsEmpty(const void* slot) const {
        if (kind == Kind::Text) return static_cast<const std::string*>(slot)->empty();
        return IsSequence() && sequence.count(slot) == 0;
    }
};

inline void* At(void* base, size_t offset) {
    return static_cast<std::byte*>(base) + offset;
}

inline const void* At(const void* base, size_t offset) {
    return static_cast<const std::byte*>(base) + offset;
}

template <class T>
const Type& TypeOf();

namespace detail {

std::string StoredName(const std::type_info& type);
/// `names` is the text of a `SAVED_FIELDS` list.
void NameFields(std::vector<Field>& fields, const char* names);
void MarkNullWhenEmpty(std::vector<Field>& fields, const std::vector<size_t>& offsets);

Type Describe(const bool*);
Type Describe(const int32_t*);
Type Describe(const int64_t*);
Type Describe(const float*);
Type Describe(const double*);
Type Describe(const std::string*);
Type Describe(const TextTable*);

template <class Enum>
Type Describe(const Enum*) requires std::is_enum_v<Enum> {
    static_assert(sizeof(Enum) == sizeof(int32_t));
    return {Type::Kind::Enum, StoredName(typeid(Enum)), sizeof(Enum)};
}

template <class Sequence>
Type DescribeSequence(Type::Kind kind) {
    Type type{kind, "", sizeof(Sequence)};
    type.sequence = {
        .element = &TypeOf<typename Sequence::value_type>(),
        .count = [](const void* slot) { return static_cast<const Sequence*>(slot)->size(); },
        .items = [](const void* slot) -> const void* { return static_cast<const Sequence*>(slot)->data(); },
        .resize = [](void* slot, size_t count) -> void* {
            auto& items = *static_cast<Sequence*>(slot);
            if constexpr (requires { items.resize(count); }) items.resize(count);
            Require(items.size() == count, "An array has the wrong length");
            return items.data();
        }};
    return type;
}

template <class T>
Type Describe(const std::vector<T>*) {
    return DescribeSequence<std::vector<T>>(Type::Kind::List);
}

template <class T>
Type Describe(const Array<T>*) {
    return DescribeSequence<Array<T>>(Type::Kind::Array);
}

template <class T, size_t kLength>
Type Describe(const std::array<T, kLength>*) {
    return DescribeSequence<std::array<T, kLength>>(Type::Kind::Array);
}

template <class R>
void DescribeFields(Type::RecordAccess& access) {
    const R sample{};
    const auto offsetOf = [&](const auto& field) -> size_t {
        return reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(&sample);
    };
    sample.VisitSavedFields([&]<class... T>(const T&... fields) {
        static_assert(sizeof...(fields) <= 64, "EmptyForms has one bit for each field");
        access.fields = {Field{"", &TypeOf<T>(), offsetOf(fields)}...};
    });
    NameFields(access.fields, R::kSavedFields);
    const auto mark = [&](const auto&... fields) { MarkNullWhenEmpty(access.fields, {offsetOf(fields)...}); };
    if constexpr (requires { sample.VisitNullWhenEmpty(mark); }) sample.VisitNullWhenEmpty(mark);
    access.emptyFormsOffset = offsetOf(sample.emptyForms);
}

template <class R>
Type Describe(const std::shared_ptr<R>*) {
    using Slot = std::shared_ptr<R>;
    Type type{Type::Kind::Record, StoredName(typeid(R)), sizeof(Slot)};
    type.record = {
        .size = sizeof(R),
        .get = [](const void* slot) -> const void* { return static_cast<const Slot*>(slot)->get(); },
        .set =
            [](void* slot, const std::shared_ptr<void>& record) {
                *static_cast<Slot*>(slot) = std::static_pointer_cast<R>(record);
            },
        .make = [](const void* original) -> std::shared_ptr<void> {
            return original ? std::make_shared<R>(*static_cast<const R*>(original)) : std::make_shared<R>();
        },
        .validate =
            []([[maybe_unused]] const void* record) {
                if constexpr (requires(R r) { r.Validate(); }) static_cast<const R*>(record)->Validate();
            }};
    DescribeFields<R>(type.record);
    return type;
}

}  // namespace detail

/// No record may hold its own type, however indirectly. That keeps every graph shallow and free of cycles.
template <class T>
const Type& TypeOf() {
    static const Type type = detail::Describe(static_cast<const T*>(nullptr));
    return type;
}

}  // namespace nrbf
