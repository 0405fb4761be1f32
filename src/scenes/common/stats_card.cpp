/*
 * Builds a cricketer's card in one of three faces. The top line is common to them, and the face
 * then decides which blocks of skills are added. Fields of a block that is left out are not set
 * here, so code that fills the card must allow for that.
 */
#include "scenes/common/stats_card.h"

#include "art/ui/kit.h"

namespace scenes {
namespace {

art::Node<engine::Text> AddSkill(engine::Object& skills, std::string caption) {
    auto line = art::Row(skills, art::kSmallGap);
    auto rating = art::Rating(line, "", 26);
    art::Caption(line, std::move(caption)).FontSize(14).Fill();
    return rating;
}

}  // namespace

art::Node<SetPlayerStatsCard> AddStatsCard(engine::Object& parent, CardFace face) {
    auto card = art::Panel(parent).Named("stats card").MinSize(380, 0).With<SetPlayerStatsCard>();
    // True for Batting and for Both, so a card with both blocks leads with the batting figure.
    card->needBattingOverall = face != CardFace::Bowling;

    auto top = art::Row(card, 14);
    card->overall = art::Rating(top, "", 46);
    auto who = art::Column(top, 0).Fill().Justify(engine::Align::Center);
    card->name = art::Heading(who, "");
    auto details = art::Row(who, 10);
    card->shirtno = art::Caption(details, "").Ink(art::kAccent);
    if (face != CardFace::Batting) card->bowlType = art::Caption(details, "");

    if (face != CardFace::Bowling) {
        art::Divider(card);
        auto skills = art::Grid(card, 2, 10);
        card->powr = AddSkill(skills, "POWER");
        card->timing = AddSkill(skills, "TIMING");
        card->aggro = AddSkill(skills, "AGGRESSION");
        card->compo = AddSkill(skills, "COMPOSURE");
    }
    if (face != CardFace::Batting) {
        art::Divider(card);
        auto skills = art::Grid(card, 2, 10);
        // With both blocks the top figure is taken by batting, so bowling gets its overall here,
        // which makes four entries in two columns instead of three.
        if (face == CardFace::Both) card->bowlOverall = AddSkill(skills, "BOWLING");
        card->bowlSkill = AddSkill(skills, "SKILL");
        card->bowlAccuracy = AddSkill(skills, "ACCURACY");
        card->bowlSpeed = AddSkill(skills, "SPEED");
    }
    return card;
}

}  // namespace scenes
