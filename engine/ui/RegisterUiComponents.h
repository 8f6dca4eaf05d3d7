#pragma once
// Registers the UI components under their document names: "RectTransform", "Canvas",
// "CanvasScaler", "CanvasGroup", "RectMask", "Image", "Text", "Button", "Toggle", "Slider",
// "InputField", "ScrollRect", "GridView", "EventTrigger". Calling it again is harmless.
namespace engine::ui {

void RegisterUiComponents();

}  // namespace engine::ui
