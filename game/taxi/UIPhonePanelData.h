#pragma once
#include "engine/panels/UIPanelData.h"

// What the phone is opened with: nothing.
struct UIPhonePanelData : engine::panels::UIPanelData {};
