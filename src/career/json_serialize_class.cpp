/*
 * Turns a career into JSON text and back, and passes that text through an enciphered file. The
 * `Members` overloads name each record's saved fields, and `Writer` and `Reader` both walk them
 * with a callback of their own. Overload resolution on a field's type then decides how it is
 * converted, and nested records recurse the same way. Reading fills a freshly built career, so its
 * defaults stand wherever the JSON says nothing.
 */
#include "career/json_serialize_class.h"

#include <nlohmann/json.hpp>

#include "career/career.h"
#include "career/string_cipher.h"
#include "platform/deployment.h"
#include "platform/files.h"

namespace {

using Json = nlohmann::ordered_json;
using namespace QN;

// Ignoring const lets one `Members` overload take a constant record when writing and a changeable
// one when reading.
template <class Record, class Type>
concept Is = std::same_as<std::remove_const_t<Record>, Type>;

// Each record's saved members, in the file's order. The one list serves for writing and for reading.

void Members(Is<Career> auto& career, auto&& member) {
    // The quoted names are the file's format. If one is changed, files written before no longer
    // match it, and the field silently keeps its default when they are read.
    member("name", career.name);
    member("campaign", career.campaign);
    member("info", career.info);
    member("xpData", career.xpData);
    member("money", career.money);
    member("gold", career.gold);
    member("tickets", career.tickets);
    member("FreeAgentPackPrices", career.FreeAgentPackPrices);
}

void Members(Is<Campaign> auto& campaign, auto&& member) {
    member("squad", campaign.squad);
    member("club", campaign.club);
    member("points", campaign.points);
    member("team", campaign.team);
    member("season", campaign.season);
    member("seasonMatch", campaign.seasonMatch);
    member("seasonMatchTeams", campaign.seasonMatchTeams);
}

void Members(Is<Squad> auto& squad, auto&& member) {
    member("players", squad.players);
    member("bench", squad.bench);
    member("playerTokens", squad.playerTokens);
}

void Members(Is<Club> auto& club, auto&& member) {
    member("city", club.city);
    member("name1", club.name1);
    member("name2", club.name2);
    member("color1", club.color1);
    member("color2", club.color2);
    member("color3", club.color3);
    member("crest", club.crest);
}

void Members(Is<PlayerInfo> auto& info, auto&& member) {
    member("number", info.number);
    member("name", info.name);
    member("nationality", info.nationality);
}

// Holds for a type that has a `Members` overload. The functions constrained by it win over the
// unconstrained `Write`, so a new kind of record needs only its own `Members`.
template <class T>
concept Record = requires(T record) {
    Members(record, [](const char*, auto&) {});
};

using TokenList = std::vector<Squad::Tokens>;
using PriceList = std::vector<std::pair<std::string, int>>;

// As members of one struct, the overloads can call each other whatever their order, which nested
// values rely on.
struct Writer {
    template <class T>
    static Json Write(const T& plain) {
        // Left to the library's own conversions; an enum becomes its underlying number, the form
        // that `Reader` expects.
        return plain;
    }

    template <Record T>
    static Json Write(const T& record) {
        Json object = Json::object();
        // `ordered_json` keeps the order of insertion, so the order of the calls in `Members`
        // becomes the order in the text.
        Members(record, [&](const char* name, const auto& value) { object[name] = Write(value); });
        return object;
    }

    template <class T>
    static Json Write(const std::optional<T>& value) {
        // An empty optional is written as null, which `ReadMember` later treats like a missing
        // member.
        return value ? Write(*value) : Json();
    }

    static Json Write(const PlayerMoney& money) { return {{"mmdata", money.TextForm()}}; }
    static Json Write(const PlayerXP& xp) { return {{"xxxxdat", xp.TextForm()}}; }

    // Flattens the pairs into one array: {7, 3} and {12, 1} become [7,3,12,1].
    static Json Write(const TokenList& tokens) {
        Json pairs = Json::array();
        for (const auto& [player, held] : tokens) pairs.insert(pairs.end(), {player, held});
        return pairs;
    }

    // Makes an object keyed by item, where the library alone would give an array of two-element
    // arrays. If an item occurs twice, the later price wins.
    static Json Write(const PriceList& prices) {
        Json object = Json::object();
        for (const auto& [item, price] : prices) object[item] = price;
        return object;
    }
};

struct Reader {
    // Gives messages such as "expected a 32-bit integer but found string".
    static void Expect(bool isRightKind, const Json& json, const std::string& kind) {
        if (!isRightKind) throw std::invalid_argument("expected " + kind + " but found " + json.type_name());
    }

    /// A member that is missing or null keeps its default.
    template <class T>
    static void ReadMember(const Json& object, const char* name, T& value) {
        // Has to come before `find`, which reports "not found" on anything but an object: an array
        // in a record's place would otherwise pass as a record with no members.
        Expect(object.is_object(), object, "an object");
        const auto member = object.find(name);
        if (member != object.end() && !member->is_null()) Read(*member, value);
    }

    static void Read(const Json& json, int& number) {
        // Comparing the two conversions catches overflow: 3000000000 stays itself as a double but
        // wraps to -1294967296 as an int, so it is refused. Fractions already fail the first test.
        Expect(json.is_number_integer() && json.get<double>() == json.get<int>(), json, "a 32-bit integer");
        number = json;
    }

    static void Read(const Json& json, std::string& text) { text = json; }

    template <class Enum>
    requires std::is_enum_v<Enum>
    static void Read(const Json& json, Enum& value) {
        int number = 0;
        Read(json, number);
        value = static_cast<Enum>(number);
    }

    template <Record T>
    static void Read(const Json& json, T& record) {
        Members(record, [&](const char* name, auto& value) { ReadMember(json, name, value); });
    }

    template <class T>
    static void Read(const Json& json, std::optional<T>& value) {
        // The value is built afresh before it is filled, so members absent from the JSON take the
        // defaults of its type, not what the optional held before. Null never gets here through
        // `ReadMember`.
        Read(json, value.emplace());
    }

    static std::string TextForm(const Json& counter, const char* name) {
        std::string text;
        ReadMember(counter, name, text);
        return text;
    }
    static void Read(const Json& json, PlayerMoney& money) { money = PlayerMoney(TextForm(json, "mmdata")); }
    static void Read(const Json& json, PlayerXP& xp) { xp = PlayerXP(TextForm(json, "xxxxdat")); }

    // Replaces the list's former contents; each `emplace_back` adds a 0 that `Read` then
    // overwrites.
    static void Read(const Json& json, std::vector<int>& numbers) {
        Expect(json.is_array(), json, "an array");
        numbers.clear();
        for (const Json& item : json) Read(item, numbers.emplace_back());
    }

    static void Read(const Json& json, TokenList& tokens) {
        std::vector<int> pairs;
        Read(json, pairs);
        // An even count keeps `i + 1` in range below, where [7,3,12,1] gives {7, 3} and {12, 1}
        // again.
        if (pairs.size() % 2 != 0) throw std::invalid_argument("playerTokens has an odd number of values");
        for (size_t i = 0; i < pairs.size(); i += 2) tokens.push_back({pairs[i], pairs[i + 1]});
    }

    static void Read(const Json& json, PriceList& prices) {
        Expect(json.is_object(), json, "an object");
        for (const auto& [item, price] : json.items()) Read(price, prices.emplace_back(item, 0).second);
    }
};

// Writing and reading both fetch the phrase here, since they must agree on it.
const std::string& PassPhrase() {
    return platform::Deployment().Text("career.passPhrase");
}

}  // namespace

// `dump` throws if a string is not valid UTF-8.
std::string JsonSerializeClass::ToJson(const Career& career) {
    return Writer::Write(career).dump();
}

// The career is returned only once everything has been read, so a throw never hands out a
// half-filled one. The text {} gives a career of defaults, but a bare null throws.
std::shared_ptr<Career> JsonSerializeClass::FromJson(std::string_view json) {
    auto career = std::make_shared<Career>();
    Reader::Read(Json::parse(json), *career);
    return career;
}

// The text is enciphered before `ReplaceFile` is called, so a failure there leaves the file as it
// was.
void JsonSerializeClass::WriteToFile(const std::string& filePath, std::string_view json) {
    platform::ReplaceFile(filePath, StringCipher::Encrypt(json, PassPhrase()));
}

std::string JsonSerializeClass::ReadFromFile(const std::string& filePath) {
    return StringCipher::Decrypt(platform::ReadFile(filePath), PassPhrase());
}
