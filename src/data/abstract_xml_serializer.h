#pragma once

#include <tinyxml2.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Utility::Xml {

/// A value that can stand behind an `AbstractXmlSerializer`.
class Serializable {
public:
    virtual ~Serializable() = default;

    /// The qualified name it is registered under.
    virtual std::string TypeName() const = 0;
    virtual void WriteXml(tinyxml2::XMLElement& element) const = 0;
    virtual void ReadXml(const tinyxml2::XMLElement& element) = 0;
};

/// The XML names a type that is unknown or of another family.
class CastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
void RegisterType(std::string name, std::function<std::shared_ptr<Serializable>()> make);
/// A blank value of the type that the element names.
std::shared_ptr<Serializable> MakeNamedType(const tinyxml2::XMLElement& element, std::string_view family);
[[noreturn]] void ThrowWrongFamily(std::string_view family, std::string_view found);
}  // namespace detail

/// Lets `T` be read back for the rest of the run.
template <class T>
void RegisterType() {
    detail::RegisterType(T().TypeName(), [] { return std::make_shared<T>(); });
}

/// Writes a value of an abstract type as XML together with its concrete type, so that reading can rebuild it.
/// `Abstract` derives from `Serializable` and names its family in `kName`.
template <class Abstract>
class AbstractXmlSerializer {
public:
    std::shared_ptr<Abstract> Data;

    AbstractXmlSerializer(std::shared_ptr<Abstract> data = nullptr) : Data(std::move(data)) {}
    operator std::shared_ptr<Abstract>() const { return Data; }

    /// Writes nothing when there is no value.
    void WriteXml(tinyxml2::XMLElement& element) const {
        if (!Data) return;
        element.SetAttribute("type", Data->TypeName().c_str());
        Data->WriteXml(element);
    }

    /// Throws `std::invalid_argument` when the element names no type, or `CastError`; `Data` then stays as it
    /// was.
    void ReadXml(const tinyxml2::XMLElement& element) {
        const auto made = detail::MakeNamedType(element, Abstract::kName);
        auto value = std::dynamic_pointer_cast<Abstract>(made);
        if (!value) detail::ThrowWrongFamily(Abstract::kName, made->TypeName());
        value->ReadXml(element);
        Data = std::move(value);
    }
};

}  // namespace Utility::Xml
