#pragma once
namespace engine::panels {

// Where a panel opens: the common level for screens, the pop-up level above every common
// panel for the few that must stay on top (the offline notice, the debug panel).
enum class PanelLevel { Common, PopUp };

}  // namespace engine::panels
