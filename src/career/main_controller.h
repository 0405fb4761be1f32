#pragma once

#include "career/menus/menu_system_controller.h"

namespace QN {

/// Starts the career once its scene has parsed the roster.
class MainController : public engine::Component {
public:
    engine::Ref<MenuSystemController> menuSystemController;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Setup() { Run(WaitForCricketerDownload()); }
    engine::Routine WaitForCricketerDownload();
};

}  // namespace QN
