/*
 * Supplies the parts of the run-time type descriptions that need no template: the names as stored,
 * the marks on fields, and the plain value types.
 */
#include "platform/nrbf/schema.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/base/strings.h"

namespace nrbf::detail {

std::string StoredName(const std::type_info& type) {
    // The demangled name is allocated with `malloc`, hence the `free`.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return engine::ReplaceAll(name.get(), "::", "+");
}

void NameFields(std::vector<Field>& fields, const char* names) {
    // The macro turns its arguments into text, so "a, b" splits into names in the same order as
    // the fields.
    const auto pieces = engine::Split(names, ',');
    for (size_t i = 0; i < fields.size(); ++i) fields[i].name = engine::Trim(pieces.at(i));
}

void MarkNullWhenEmpty(std::vector<Field>& fields, const std::vector<size_t>& offsets) {
    // Fields are matched by offset, and those not listed are set to false.
    for (Field& field : fields) field.nullWhenEmpty = std::ranges::count(offsets, field.offset) > 0;
}

Type Describe(const bool*) {
    return {Type::Kind::Bool, "System.Boolean", sizeof(bool), wire::Primitive::Boolean};
}

Type Describe(const int32_t*) {
    return {Type::Kind::Int32, "System.Int32", sizeof(int32_t), wire::Primitive::Int32};
}

Type Describe(const int64_t*) {
    return {Type::Kind::Int64, "System.Int64", sizeof(int64_t), wire::Primitive::Int64};
}

Type Describe(const float*) {
    return {Type::Kind::Single, "System.Single", sizeof(float), wire::Primitive::Single};
}

Type Describe(const double*) {
    return {Type::Kind::Double, "System.Double", sizeof(double), wire::Primitive::Double};
}

Type Describe(const std::string*) {
    return {Type::Kind::Text, "System.String", sizeof(std::string)};
}

// A `TextTable` is itself a vector; being no template, this overload wins over the one for lists.
Type Describe(const TextTable*) {
    return {Type::Kind::Table, "", sizeof(TextTable)};
}

}  // namespace nrbf::detail
