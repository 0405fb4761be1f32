/*
 * Creates values of abstract types from the type name stored in XML. Types register a maker under
 * their name, and MakeNamedType finds the maker for an element and returns a blank value, which
 * the caller still has to check for its family and fill. A type must be registered before an
 * element that names it is read.
 */
#include "data/abstract_xml_serializer.h"

#include <fmt/core.h>

#include <map>

#include "engine/base/per_run.h"

namespace Utility::Xml::detail {

namespace {

auto& knownTypes = engine::PerRun<std::map<std::string, std::function<std::shared_ptr<Serializable>()>>>();

std::string Unreadable(std::string_view family, std::string_view reason) {
    return fmt::format("Unable to Read Xml Data for Abstract Type '{}' because {}.", family, reason);
}

}  // namespace

void RegisterType(std::string name, std::function<std::shared_ptr<Serializable>()> make) {
    // Registering a name again replaces its maker.
    knownTypes[std::move(name)] = std::move(make);
}

std::shared_ptr<Serializable> MakeNamedType(const tinyxml2::XMLElement& element, std::string_view family) {
    const char* name = element.Attribute("type");
    // tinyxml2 returns null for a missing attribute, which must not reach the lookup, where it
    // would be turned into a std::string.
    if (!name)
        throw std::invalid_argument(Unreadable(family, "no 'type' attribute was specified in the XML"));
    const auto found = knownTypes.find(name);
    if (found == knownTypes.end())
        throw CastError(Unreadable(family, "the type specified in the XML was not found"));
    return found->second();
}

void ThrowWrongFamily(std::string_view family, std::string_view found) {
    throw CastError(Unreadable(family, fmt::format("the Type specified in the XML differs ('{}')", found)));
}

}  // namespace Utility::Xml::detail
