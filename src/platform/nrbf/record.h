#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

/// What a struct needs in order to be stored in the MS-NRBF binary object-graph format.
///
/// Records and enums are stored under their C++ names and fields under theirs, so renaming any of them
/// changes the file format. A record may define `void Validate() const`, which is called on everything that
/// is read or written and refuses a record with `nrbf::Require`.
namespace nrbf {

/// The bytes are malformed, or the objects are not ones the game can use.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline void Require(bool condition, const char* complaint) {
    if (!condition) throw FormatError(complaint);
}

template <class Sequence>
bool IsIndex(int index, const Sequence& sequence) {
    return index >= 0 && static_cast<size_t>(index) < sequence.size();
}

/// A sequence that is stored as a bare array; a plain `std::vector` is stored as a list.
template <class T>
struct Array : std::vector<T> {
    using std::vector<T>::vector;
    using std::vector<T>::operator=;
};

/// A dictionary from text to text, in its stored order.
using TextTable = std::vector<std::pair<std::string, std::string>>;

/// The format tells a missing text or list from an empty one and the game does not. This remembers which of
/// a record's empty fields were stored in their less usual form, so that they are written back as they came.
struct EmptyForms {
    uint64_t unusual = 0;

    bool operator==(const EmptyForms&) const { return true; }
};

}  // namespace nrbf

/// Lists a record's stored fields, in order. This one list drives writing, reading and deep copy.
#define SAVED_FIELDS(...)                                     \
    static constexpr const char* kSavedFields = #__VA_ARGS__; \
    template <class Visit>                                    \
    void VisitSavedFields(Visit visit) const {                \
        visit(__VA_ARGS__);                                   \
    }                                                         \
    nrbf::EmptyForms emptyForms

/// Those of the stored texts and lists that are written as missing while they are empty.
#define SAVED_AS_NULL_WHEN_EMPTY(...)            \
    template <class Visit>                       \
    void VisitNullWhenEmpty(Visit visit) const { \
        visit(__VA_ARGS__);                      \
    }                                            \
    static_assert(true)
