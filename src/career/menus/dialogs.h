#pragma once

#include <string>

#include "career/menus/framework/menu_group.h"
#include "engine/ui/text.h"

namespace QN {

/// Opened with a heading, a description and a button text; those left out keep their last values. Every part
/// is optional.
class Menu_Dialog : public MenuGroup {
public:
    engine::Ref<engine::Text> txtHeading, txtDescription, txtButtonText;
    engine::Ref<engine::Button> btnOK;

    void Open(const Parameters& parameters) override;
    void Focus() override;
    /// Whether it was last closed with its button rather than with back.
    bool WasAccepted() const { return wasAccepted_; }

private:
    bool wasAccepted_ = false;
    std::string heading_;
    std::string description_;
    std::string buttonText_ = "OK";
};

/// Shown while the player must wait for the backend.
class Menu_LoadingServer : public Menu_Dialog {
public:
    engine::Ref<engine::Object> spinner;

    void OnUpdate() override;
};

/// Shown while a match is prepared, until the line-up replaces it.
class Menu_Loading : public MenuGroup {};

}  // namespace QN
