/*
 * Passes a notice to whichever presenter is set and supplies the SDL one, which logs a failure
 * instead of returning it.
 */
#include "engine/platform/SystemMessageBox.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

void SystemMessageBox::Show(MessageBoxKind kind, std::string title, std::string text) {
  if (!presenter_) return;
  presenter_(MessageBoxText{kind, std::move(title), std::move(text)});
}

SystemMessageBox::Presenter SystemMessageBox::Native() {
  return [](const MessageBoxText& notice) {
    // Error is the starting value, so a kind that neither test below matches is shown as an error.
    Uint32 flags = SDL_MESSAGEBOX_ERROR;
    if (notice.kind == MessageBoxKind::Warning) flags = SDL_MESSAGEBOX_WARNING;
    if (notice.kind == MessageBoxKind::Information) flags = SDL_MESSAGEBOX_INFORMATION;
    if (SDL_ShowSimpleMessageBox(flags, notice.title.c_str(), notice.text.c_str(), SDL_GL_GetCurrentWindow()) != 0)
      Log::Warning(std::string("message box: cannot show it: ") + SDL_GetError());
  };
}

}  // namespace engine
