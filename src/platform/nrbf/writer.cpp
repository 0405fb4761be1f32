/*
 * Appends one value, with everything it refers to, to a string as a complete message.
 * `WriteMessage` runs a `Writer`, which queues the root and then writes queued objects until none
 * are left, while each may add more. Inside an object, numbers, enums and the first use of a text
 * stand in place; records, lists and tables are referred to by id and follow later. Shared records
 * and repeated texts are looked up by address and by content, so they appear once. The value must
 * not change meanwhile, as the queue and the maps point into it.
 */
#include "platform/nrbf/writer.h"

#include <algorithm>
#include <memory_resource>
#include <unordered_map>

#include "platform/nrbf/wire.h"

namespace nrbf {
namespace {

using Kind = Type::Kind;
using wire::Declared;
using wire::Primitive;
using wire::Tag;

constexpr std::string_view kOwnLibrary = "RunChase, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr int32_t kRootId = 1;
// `lastId_` starts from this id, so the first new one is 3.
constexpr int32_t kOwnLibraryId = 2;

bool IsOwn(const Type& type) {
    return type.kind == Kind::Record || type.kind == Kind::Enum;
}

// With two arguments the loop adds "[[System.String, lib" and then "],[System.String, lib", and
// the final "]]" closes the last argument and the list.
std::string Generic(std::string_view name, const Type& argument, int argumentCount = 1) {
    std::string text(name);
    for (int i = 0; i < argumentCount; ++i) {
        text.append(i == 0 ? "[[" : "],[").append(argument.name).append(", ");
        text.append(IsOwn(argument) ? kOwnLibrary : kSystemLibrary);
    }
    return text + "]]";
}

/// How a member or an array element is declared.
struct Declaration {
    Declared declared;
    Primitive primitive = Primitive::None;
    std::string className;
};

Declaration DeclareArrayOf(const Type& element) {
    if (element.kind == Kind::Text) return {Declared::StringArray};
    // An array of the record `Match` has the class name "Match[]".
    if (IsOwn(element)) return {.declared = Declared::Class, .className = element.name + "[]"};
    return {Declared::PrimitiveArray, element.primitive};
}

Declaration DeclareSystemClass(std::string name) {
    return {.declared = Declared::SystemClass, .className = std::move(name)};
}

// Tells how a member of this type is announced, not how its value is written. `PutDetails` adds
// whatever the kind needs beyond its tag.
Declaration Declare(const Type& type) {
    switch (type.kind) {
        case Kind::Text: return {Declared::String};
        case Kind::Enum:
        case Kind::Record: return {.declared = Declared::Class, .className = type.name};
        case Kind::List: return DeclareSystemClass(Generic(wire::kListClass, *type.sequence.element));
        case Kind::Array: return DeclareArrayOf(*type.sequence.element);
        case Kind::Table:
            return DeclareSystemClass(Generic(wire::kDictionaryClass, TypeOf<std::string>(), 2));
        default: return {Declared::Primitive, type.primitive};
    }
}

struct Layout {
    std::string name;
    bool isOwn;
    std::vector<std::pair<std::string_view, Declaration>> members;
};

/// The class that stands for a record, an enum, a list or a number on its own.
Layout LayoutOf(const Type& type) {
    const Declaration integer = Declare(TypeOf<int32_t>());
    if (type.kind == Kind::Enum) return {type.name, true, {{"value__", integer}}};
    if (type.kind == Kind::List) {
        const Declaration items = DeclareArrayOf(*type.sequence.element);
        // `WriteList` puts its three values in this same order, so the two must change together.
        return {
            Declare(type).className, false, {{"_items", items}, {"_size", integer}, {"_version", integer}}};
    }
    // Only a number or bool that is itself the root gets here; the reader unwraps it through
    // "m_value".
    if (type.kind != Kind::Record) return {type.name, false, {{"m_value", Declare(type)}}};
    Layout layout{type.name, true};
    for (const Field& field : type.record.fields)
        layout.members.emplace_back(field.name, Declare(*field.type));
    return layout;
}

class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {}

    void Write(const Type& type, const void* slot) {
        out_ += wire::kUsualHeader;
        // A list or array needs the library if its elements do. The declaration has to stand ahead
        // of the classes that cite its id.
        if (IsOwn(type.IsSequence() ? *type.sequence.element : type)) {
            Put(Tag::Library, kOwnLibraryId);
            PutText(kOwnLibrary);
        }
        const void* root = type.kind == Kind::Record ? type.record.get(slot) : slot;
        Require(root != nullptr, "The record is missing");
        // The root is not entered in `recordIds_`. No record may hold its own type, so nothing
        // below a root record can refer back to it.
        queue_.push_back({&type, root, kRootId});
        // Goes by index, because writing an object may append to the queue and move its storage.
        for (size_t i = 0; i < queue_.size(); ++i) WriteObject(queue_[i]);
        Put(Tag::MessageEnd);

        // Only now is it known that no list has a gap, which the records' own checks rely on.
        for (const Object& object : queue_) {
            if (object.type->kind == Kind::Record) object.type->record.validate(object.address);
        }
    }

private:
    /// Something with an id of its own. Others refer to it and it follows them, so nothing nests.
    struct Object {
        const Type* type;
        // The record itself for a record, not the `shared_ptr` to it; for other kinds, the slot.
        const void* address;
        int32_t id;
    };

    // Appends the raw bytes of each value in turn, so the argument types decide the layout: a tag
    // takes 1 byte and an `int32_t` 4. That is why sizes are cast before they are passed.
    template <class... T>
    void Put(T... values) {
        (out_.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    }

    void PutText(std::string_view text) {
        size_t length = text.size();
        // Seven bits go into each byte, lowest first, and the top bit says that more follow: 300
        // becomes 0xAC 0x02.
        for (; length >= 0x80; length >>= 7) Put(static_cast<uint8_t>(length | 0x80));
        Put(static_cast<uint8_t>(length));
        out_ += text;
        // A stray byte in a name or a downloaded setting must not make the whole record unreadable.
        if (!wire::IsUtf8(text)) {
            // One byte replaces one byte, so the length already written stays right.
            std::replace_if(
                out_.end() - text.size(), out_.end(), [](char c) { return c & 0x80; }, '?');
        }
    }

    // A number adds its primitive code, a system class its name, and an own class its name and
    // library. Texts and arrays of texts add nothing.
    void PutDetails(const Declaration& declaration) {
        if (declaration.primitive != Primitive::None) Put(declaration.primitive);
        if (!declaration.className.empty()) PutText(declaration.className);
        if (declaration.declared == Declared::Class) Put(kOwnLibraryId);
    }

    void PutLayout(const Layout& layout, int32_t id) {
        Put(layout.isOwn ? Tag::ClassWithMembersAndTypes : Tag::SystemClassWithMembersAndTypes, id);
        PutText(layout.name);
        Put(static_cast<int32_t>(layout.members.size()));
        // Three passes, because the format wants all the names, then all the tags, then all the
        // details.
        for (const auto& [name, declaration] : layout.members) PutText(name);
        for (const auto& [name, declaration] : layout.members) Put(declaration.declared);
        for (const auto& [name, declaration] : layout.members) PutDetails(declaration);
        if (layout.isOwn) Put(kOwnLibraryId);
    }

    /// The first object of a class declares it and the others refer to that one.
    void BeginObject(const Type& type, int32_t id) {
        // The address serves as the key because `TypeOf` keeps a single `Type` for each C++ type.
        const auto [first, isFirst] = firstOfClass_.try_emplace(&type, id);
        isFirst ? PutLayout(LayoutOf(type), id) : Put(Tag::ClassWithId, id, first->second);
    }

    void BeginArray(const Declaration& element, int32_t id, int32_t length) {
        // Texts and numbers have compact array forms. Other elements need the general one, which
        // spells out the rank and the element's declaration.
        if (element.declared == Declared::String) return Put(Tag::StringArray, id, length);
        if (element.declared == Declared::Primitive) {
            Put(Tag::PrimitiveArray, id, length);
        } else {
            constexpr uint8_t kSingleRow = 0;
            constexpr int32_t kRank = 1;
            Put(Tag::BinaryArray, id, kSingleRow, kRank, length, element.declared);
        }
        PutDetails(element);
    }

    // Both kinds of id draw on this counter, so they differ even without their sign.
    int32_t NewId() { return ++lastId_; }
    /// Enums and other values that cannot be referred to have negative ids.
    int32_t NewValueId() { return -NewId(); }

    // Takes the object by value, since writing it may grow `queue_` and leave a reference into it
    // dangling.
    void WriteObject(Object object) {
        const Type& type = *object.type;
        switch (type.kind) {
            // A text comes through here only as the root; elsewhere `WriteText` handles it.
            case Kind::Text: return PutString(*static_cast<const std::string*>(object.address), object.id);
            case Kind::Record: return WriteRecord(type, object.address, object.id);
            case Kind::List: return WriteList(type, object.address, object.id);
            case Kind::Array: return WriteArray(type, object.address, object.id);
            case Kind::Table: return WriteTable(*static_cast<const TextTable*>(object.address), object.id);
            default: BeginObject(type, object.id); PutNumber(type, object.address);
        }
    }

    void WriteValue(const Type& type, const void* slot) {
        switch (type.kind) {
            case Kind::Text: return WriteText(*static_cast<const std::string*>(slot));
            case Kind::Enum: return WriteObject({&type, slot, NewValueId()});
            case Kind::Record: return ReferToRecord(type, type.record.get(slot));
            case Kind::List:
            case Kind::Array:
            // Lists and tables are not looked up, so each slot gets an object of its own.
            case Kind::Table: return Put(Tag::Reference, Enqueue(type, slot));
            default: return PutNumber(type, slot);
        }
    }

    void PutNumber(const Type& type, const void* slot) {
        out_.append(static_cast<const char*>(slot), type.size);
    }

    void PutString(std::string_view text, int32_t id) {
        Put(Tag::String, id);
        PutText(text);
    }

    void WriteText(std::string_view text) {
        // A text not seen before gets the id 0 here, which no object has. The key is only a view
        // of the text.
        int32_t& id = textIds_[text];
        id != 0 ? Put(Tag::Reference, id) : PutString(text, id = NewId());
    }

    int32_t Enqueue(const Type& type, const void* address) {
        return queue_.emplace_back(Object{&type, address, NewId()}).id;
    }

    void ReferToRecord(const Type& type, const void* record) {
        if (!record) return Put(Tag::Null);
        int32_t& id = recordIds_[record];
        // The record is merely queued, but its id counts at once, so a second holder refers to the
        // same object.
        if (id == 0) id = Enqueue(type, record);
        Put(Tag::Reference, id);
    }

    void WriteRecord(const Type& type, const void* record, int32_t id) {
        BeginObject(type, id);
        auto unusual = static_cast<const EmptyForms*>(At(record, type.record.emptyFormsOffset))->unusual;
        for (const Field& field : type.record.fields) {
            const void* slot = At(record, field.offset);
            // The bit reverses the field's habit. A field that is normally null when empty is
            // written as an empty value if its bit is set; while it holds something, neither
            // matters.
            const bool nullWhenEmpty = field.nullWhenEmpty != (unusual & 1);
            nullWhenEmpty&& field.type->IsEmpty(slot) ? Put(Tag::Null) : WriteValue(*field.type, slot);
            // Brings the next field's bit to the bottom, in step with the `1 << index` of the
            // reader.
            unusual >>= 1;
        }
    }

    void WriteList(const Type& type, const void* list, int32_t id) {
        constexpr int32_t kEditCount = 0;
        // The list names its array before the array is written, so the id is taken first. The
        // array then follows directly, without passing through the queue.
        const int32_t itemsId = NewId();
        BeginObject(type, id);
        // The size equals the array's length, so the list is stored without spare capacity.
        Put(Tag::Reference, itemsId, static_cast<int32_t>(type.sequence.count(list)), kEditCount);
        WriteArray(type, list, itemsId);
    }

    void WriteArray(const Type& type, const void* sequence, int32_t id) {
        const Type& element = *type.sequence.element;
        const auto count = static_cast<int32_t>(type.sequence.count(sequence));
        const void* items = type.sequence.items(sequence);
        BeginArray(Declare(element), id, count);
        for (int32_t i = 0; i < count; ++i) {
            const void* slot = At(items, i * element.size);
            // The reader refuses a list with a null record too, so such a message could not be
            // read back.
            Require(element.kind != Kind::Record || element.record.get(slot), "A list has a gap");
            WriteValue(element, slot);
        }
    }

    void WriteTable(const TextTable& table, int32_t id) {
        const Type& text = TypeOf<std::string>();
        const auto comparer = Generic("System.Collections.Generic.GenericEqualityComparer`1", text);
        const auto pair = Generic("System.Collections.Generic.KeyValuePair`2", text, 2);
        const Declaration integer = Declare(TypeOf<int32_t>());
        // The class is declared in full for each table, without going through `firstOfClass_`.
        PutLayout({.name = Declare(TypeOf<TextTable>()).className,
                   .members = {{"Version", integer},
                               {"Comparer", DeclareSystemClass(comparer)},
                               {"HashSize", integer},
                               {"KeyValuePairs", DeclareSystemClass(pair + "[]")}}},
                  id);
        const auto count = static_cast<int32_t>(table.size());
        // These ids are taken up front because the references come before the objects they name.
        // An empty table leaves the third unused.
        const int32_t comparerId = NewId(), pairsId = NewId(), firstPairId = NewValueId();
        // The hash size only has to leave room for every entry.
        Put(count, Tag::Reference, comparerId, 2 * count + 3, Tag::Reference, pairsId);
        // The comparer has no members, so its declaration is already the whole object.
        PutLayout({.name = comparer}, comparerId);

        BeginArray(DeclareSystemClass(pair), pairsId, count);
        for (const auto& entry : table) {
            // The first pair declares the class and the others cite its id. `BeginObject` cannot
            // do this, as a pair has no `Type` to look up.
            if (&entry == &table.front()) {
                PutLayout({pair, false, {{"key", Declare(text)}, {"value", Declare(text)}}}, firstPairId);
            } else {
                Put(Tag::ClassWithId, NewValueId(), firstPairId);
            }
            WriteText(entry.first);
            WriteText(entry.second);
        }
    }

    std::string& out_;
    int32_t lastId_ = kOwnLibraryId;
    std::vector<Object> queue_;
    std::unordered_map<const Type*, int32_t> firstOfClass_;
    // Stands before the maps so that it is destroyed after them. It gives back memory only then,
    // which suits maps that never erase.
    std::pmr::monotonic_buffer_resource arena_;
    std::pmr::unordered_map<const void*, int32_t> recordIds_{&arena_};
    std::pmr::unordered_map<std::string_view, int32_t> textIds_{&arena_};
};

}  // namespace

void WriteMessage(std::string& out, const Type& type, const void* slot) {
    const size_t start = out.size();
    try {
        Writer(out).Write(type, slot);
    } catch (...) {
        // Removes the half-written message, whether a null record, a gap or a failed check stopped
        // it, and keeps what `out` held before.
        out.resize(start);
        throw;
    }
}

}  // namespace nrbf
