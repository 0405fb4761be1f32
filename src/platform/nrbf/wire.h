#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

/// The constants of the MS-NRBF byte stream.
namespace nrbf::wire {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from the stream as is");

/// The byte that opens each item of a message.
enum class Tag : uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    BinaryArray = 7,
    BoxedPrimitive = 8,
    Reference = 9,
    Null = 10,
    MessageEnd = 11,
    Library = 12,
    ShortNullRun = 13,
    NullRun = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

/// How a member or an array element is declared.
enum class Declared : uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

enum class Primitive : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

/// Every writer opens a message with these bytes: root object 1, no headers, version 1.0.
inline constexpr std::string_view kUsualHeader{"\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0", 17};

inline constexpr std::string_view kListClass = "System.Collections.Generic.List`1";
inline constexpr std::string_view kDictionaryClass = "System.Collections.Generic.Dictionary`2";

/// Texts in the stream must be well-formed UTF-8.
bool IsUtf8(std::string_view text);

}  // namespace nrbf::wire
