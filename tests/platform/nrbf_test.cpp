/*
 * Builds messages of the .NET binary format piece by piece, feeds them to nrbf::Reader and
 * compares the result or the error, then checks nrbf::Write on valid and refused input. Piece
 * turns one value into bytes, Bytes joins them, Message adds the header and the end mark, and
 * ListOf, TextList and ForeignStump build larger records on top. Object ids are written by hand,
 * so a reference only resolves if the helper and the test agree on the number.
 */
#include <gmock/gmock.h>

#include "platform/nrbf/reader.h"
#include "platform/nrbf/writer.h"

// Outside any namespace, since a record is stored under its full name.
struct Stump {
    int height = 28;
    std::string maker;

    void Validate() const { nrbf::Require(height > 0, "A stump has no height"); }
    SAVED_FIELDS(height, maker);
};

namespace {

using nrbf::wire::Declared;
using nrbf::wire::Primitive;
using nrbf::wire::Tag;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Stumps = std::vector<std::shared_ptr<Stump>>;
using Texts = std::vector<std::string>;

/// A short text with its length in front.
struct Text {
    std::string text;
};

// The length takes a single byte, so the text must stay below 128 bytes; from there on the format
// spreads a length over several bytes.
std::string Piece(const Text& piece) {
    return static_cast<char>(piece.text.size()) + piece.text;
}

std::string Piece(const std::string& bytes) {
    return bytes;
}

// Copies the value's memory as it lies, so the argument's type decides the width: 1 gives four
// bytes, uint8_t{2} one and 0.5 eight. A bare "a" would land here too and write its pointer, which
// is why texts are wrapped in Text.
template <class Number>
std::string Piece(Number number) {
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

std::string Bytes(const auto&... pieces) {
    return (Piece(pieces) + ...);
}

// The first number behind the header tag is the id of the root, so the record to be read must
// carry id 1.
std::string Message(const auto&... pieces) {
    return Bytes(Tag::Header, 1, -1, 1, 0, pieces..., Tag::MessageEnd);
}

/// A list as object 1, whose array is object 2.
std::string ListOf(const std::string& element, int size) {
    // Both names come first, then both kinds, then the detail that only the primitive kind needs,
    // and the values last: a reference to array 2 and the size.
    return Bytes(Tag::SystemClassWithMembersAndTypes, 1,
                 Text{"System.Collections.Generic.List`1[[" + element + ", Any]]"}, 2, Text{"_items"},
                 Text{"_size"}, Declared::Object, Declared::Primitive, Primitive::Int32, Tag::Reference, 2,
                 size);
}

// Size is what the list claims to hold and capacity the length of its array, kept apart so that a
// test can make them disagree.
std::string TextList(int size, int capacity, const auto&... elements) {
    return Message(ListOf("System.String", size), Tag::StringArray, 2, capacity, elements...);
}

/// Members in another order than the record's, one of them inherited, one unknown and one boxed.
std::string ForeignStump(int id, int height) {
    // The 9 behind Primitive::Double is the library declared at the start, and the values follow
    // in the order of the names. The text's id is always 50, so two of these in one message would
    // clash.
    return Bytes(Tag::Library, 9, Text{"Older.Build"}, Tag::ClassWithMembersAndTypes, id, Text{"Stump"}, 3,
                 Text{"Timber+maker"}, Text{"weight"}, Text{"height"}, Declared::String, Declared::Primitive,
                 Declared::Object, Primitive::Double, 9, Tag::String, 50, Text{"Ash"}, 0.5,
                 Tag::BoxedPrimitive, Primitive::Int32, height);
}

template <class T>
T Read(const std::string& bytes) {
    return nrbf::Reader(bytes).Read<T>();
}

TEST(NrbfReader, MatchesMembersByNameAndSharesWhatIsReferredToTwice) {
    // The references point ahead to objects behind the array, and 3 of them plus 397 nulls fill
    // its 400 slots.
    const auto stumps =
        Read<Stumps>(Message(ListOf("Stump", 3), Tag::ObjectArray, 2, 400, Tag::Reference, 7, Tag::Reference,
                             8, Tag::Reference, 7, Tag::NullRun, 397, ForeignStump(7, 31),  //
                             Tag::ClassWithMembersAndTypes, 8, Text{"Stump"}, 0, 9));
    ASSERT_EQ(stumps.size(), 3u);
    // Compares pointers: both references to 7 must give one object, not two equal ones.
    EXPECT_EQ(stumps[0], stumps[2]);
    EXPECT_EQ(stumps[0]->height, 31);
    EXPECT_EQ(stumps[0]->maker, "Ash");
    EXPECT_EQ(stumps[1]->height, 28) << "a missing member keeps its default";
}

TEST(NrbfReader, TakesNullRunsAndAnySpareCapacity) {
    // The slots add up as 1 + 2 + 1 + (INT32_MAX - 4), of which the list uses four. A reader that
    // made room for the whole capacity would fail here.
    const auto bytes = TextList(4, INT32_MAX, Tag::String, 3, Text{"a"}, Tag::ShortNullRun, uint8_t{2},
                                Tag::Reference, 3, Tag::NullRun, INT32_MAX - 4);
    EXPECT_THAT(Read<Texts>(bytes), ElementsAre("a", "", "", "a"));
}

TEST(NrbfReader, RefusesHostileBytes) {
    // The three length bytes mean 4 * 128 * 128 = 65536, the size of the text appended next. With
    // 4999 references to it, a message of about 90 KB would unfold to over 300 MB of copies.
    std::string nested, sharedText = Bytes(Tag::String, 3, uint8_t{0x80}, uint8_t{0x80}, uint8_t{4});
    sharedText += std::string(1 << 16, 'x');
    for (int i = 1; i < 5000; ++i) {
        nested += Bytes(Tag::ObjectArray, i, 1);
        sharedText += Bytes(Tag::Reference, 3);
    }
    // Each message is paired with a part of the expected error. In the fourth, -1 and 7 form a
    // length: four 0xff bytes give 28 set bits and 7 the three above, so the text claims INT32_MAX
    // bytes.
    const std::pair<std::string, const char*> cases[] = {
        {"", "ends before"},
        {Message(Tag::PrimitiveArray, 1, INT32_MAX, Primitive::Int64), "ends before"},
        {Message(Tag::SystemClassWithMembersAndTypes, 1, Text{"C"}, INT32_MAX), "ends before"},
        {Message(Tag::String, 1, -1, uint8_t{7}), "ends before"},
        {Message(Tag::StringArray, 1, -5), "negative"},
        {Message(nested), "too deeply"},
        {Message(Tag::ClassWithId, 1, 4), "not been declared"},
        {Message(uint8_t{21}, 1), "unknown kind"},
        {TextList(1, 1, Tag::Reference, 99), "leads nowhere"},
        {TextList(1, 1, Tag::String, 2, Text{"a"}), "same id"},
        {TextList(1, 1, Tag::String, 3, Text{"\xc0\xaf"}), "not UTF-8"},
        {TextList(1, 1, Tag::NullRun, 2), "does not fit"},
        {TextList(2, 1, Tag::Null), "longer than its array"},
        {TextList(-1, 1, Tag::Null), "longer than its array"},
        {TextList(1, 1, Tag::Reference, 1), "where a text belongs"},
        {Message(ListOf("System.StringBuilder", 0), Tag::ObjectArray, 2, 0), "a list of System.String"},
        {TextList(INT32_MAX, INT32_MAX, Tag::NullRun, INT32_MAX), "too much memory"},
        {TextList(5000, 5000, sharedText), "too much memory"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { Read<Texts>(c.first); }, ThrowsMessage<nrbf::FormatError>(HasSubstr(c.second)));
    }
}

TEST(NrbfReader, RefusesGapsAndRecordsThatFailTheirOwnCheck) {
    // A null among texts reads as an empty one, but a list of records takes none.
    EXPECT_THROW(Read<Stumps>(Message(ListOf("Stump", 1), Tag::ObjectArray, 2, 1, Tag::Null)),
                 nrbf::FormatError);
    EXPECT_THROW(Read<std::shared_ptr<Stump>>(Message(ForeignStump(1, 0))), nrbf::FormatError);
}

TEST(NrbfWriter, AppendsAWholeMessageOrNothing) {
    const auto stump = std::make_shared<Stump>();
    // 300 characters need a length of two bytes, and 0xff is not UTF-8, so it comes back as "?".
    stump->maker = std::string(300, 'x') + "\xff";
    std::string bytes;
    nrbf::Write(bytes, Stumps{stump, stump});
    const std::string before = bytes;

    // The null stands behind a valid element, so the failure comes when part of the list may
    // already be written.
    EXPECT_THROW(nrbf::Write(bytes, Stumps{stump, nullptr}), nrbf::FormatError);
    stump->height = 0;
    EXPECT_THROW(nrbf::Write(bytes, stump), nrbf::FormatError);

    EXPECT_EQ(bytes, before);
    EXPECT_EQ(Read<Stumps>(bytes).at(1)->maker, std::string(300, 'x') + "?");
}

}  // namespace
