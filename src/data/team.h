#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/team_info.h"
#include "data/text_asset.h"
#include "engine/base/color.h"

/// An authored side: its look and the text its record is built from. It belongs to no scene and is held by
/// `shared_ptr`; a copy shares `info` and the player numbers until it is given its own.
class Team {
public:
    struct Kit {
        engine::Color shirt, trousers, trim;
    };

    /// Replaced by every `Load`, so records handed out earlier stay as they were.
    std::shared_ptr<TeamInfo> info = std::make_shared<TeamInfo>();
    TextAsset teamDataFile;
    /// The crest's asset name, for screens and 3D surfaces alike.
    std::string logoSprite;
    Kit kit;
    /// For the name and number on the shirt.
    engine::Color kitNameColour;
    engine::Color kitPrimaryColor;
    engine::Color kitSecondaryColor;
    bool isWomens = false;

    /// Builds a new `info` from the team text. With `dontLoadPlayerData` the squad is the one given to
    /// `LoadPlayerIDs`. Throws on a malformed text, an unknown player or a squad short of eleven.
    void Load(bool dontLoadPlayerData);

    /// A new record with what the team text says of the team itself, and no squad.
    std::shared_ptr<TeamInfo> ReadRecord() const;

    /// Shares the list: the next `Load(true)` sees whatever its owner has made of it by then.
    void LoadPlayerIDs(std::shared_ptr<const std::vector<int>> ids);
    void LoadPlayerIDs(std::vector<int> ids);

    /// Throws when the squad has no such place.
    std::shared_ptr<Cricketer> GetPlayer(int indexInTeam) const;
    /// Null when he is not in the squad.
    std::shared_ptr<Cricketer> GetPlayerFromID(int playerID) const;
    /// Best batter first.
    void SortPlayers();
    const std::string& ToString() const { return info->name; }

private:
    std::shared_ptr<const std::vector<int>> cricketersID_ = std::make_shared<std::vector<int>>();
};
