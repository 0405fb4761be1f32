/*
 * Checks that an object held through a base type can be written to XML and read back as its
 * concrete type. The wrapper stores the type name in a "type" attribute and uses it on reading to
 * find a registered type. Read registers the two test types, parses a string and returns the
 * object; its exceptions reach the caller, which the refusal test relies on.
 */
#include "data/abstract_xml_serializer.h"

#include <gmock/gmock.h>

#include "support/sandbox.h"

namespace {

using namespace Utility::Xml;

struct Gear : Serializable {
    static constexpr const char* kName = "Gear";
};

// Registered like Bat but not derived from Gear, so its name is found and the object still has to
// be refused as a Gear.
struct Trophy : Serializable {
    std::string TypeName() const override { return "Cabinet.Trophy"; }
    void WriteXml(tinyxml2::XMLElement&) const override {}
    void ReadXml(const tinyxml2::XMLElement&) override {}
};

struct Bat : Gear {
    int grams = 0;

    std::string TypeName() const override { return "Kit.Bat"; }
    void WriteXml(tinyxml2::XMLElement& element) const override { element.SetText(grams); }
    void ReadXml(const tinyxml2::XMLElement& element) override { grams = element.IntText(); }
};

// The document may die with this call because Bat copies its value out of the element.
std::shared_ptr<Gear> Read(const char* xml) {
    RegisterType<Bat>();
    RegisterType<Trophy>();
    tinyxml2::XMLDocument document;
    document.Parse(xml);
    AbstractXmlSerializer<Gear> wrapper;
    wrapper.ReadXml(*document.RootElement());
    return wrapper;
}

TEST(AbstractXmlSerializer, BringsBackTheConcreteType) {
    test::Sandbox sandbox;
    const auto bat = std::make_shared<Bat>();
    bat->grams = 1200;
    tinyxml2::XMLDocument document;
    document.InsertFirstChild(document.NewElement("gear"));
    AbstractXmlSerializer<Gear>(bat).WriteXml(*document.RootElement());
    tinyxml2::XMLPrinter printer(nullptr, /*compact=*/true);
    document.Print(&printer);

    EXPECT_STREQ(printer.CStr(), "<gear type=\"Kit.Bat\">1200</gear>");
    // The cast to a reference throws std::bad_cast if the object read is not a Bat.
    EXPECT_EQ(dynamic_cast<Bat&>(*Read(printer.CStr())).grams, 1200);
}

TEST(AbstractXmlSerializer, RefusesAMissingUnknownOrForeignType) {
    test::Sandbox sandbox;
    const auto because = [](const std::string& reason) {
        return testing::StrEq("Unable to Read Xml Data for Abstract Type 'Gear' because " + reason);
    };
    // A missing attribute is reported as std::invalid_argument, whereas an unknown or unrelated
    // type gives a CastError.
    EXPECT_THAT([] { Read("<gear/>"); }, testing::ThrowsMessage<std::invalid_argument>(
                                             because("no 'type' attribute was specified in the XML.")));
    EXPECT_THAT([] { Read("<gear type='Kit.Hat'/>"); },
                testing::ThrowsMessage<CastError>(because("the type specified in the XML was not found.")));
    EXPECT_THAT([] { Read("<gear type='Cabinet.Trophy'/>"); },
                testing::ThrowsMessage<CastError>(
                    because("the Type specified in the XML differs ('Cabinet.Trophy').")));
}

}  // namespace
