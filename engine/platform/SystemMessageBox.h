#pragma once
// A small native notice that the player reads and closes: for the few moments when the game
// ends, or cannot go on, and its window alone would not say why (a window that just closes).
// The running App's service. Without a presenter it shows nothing, which is the headless side
// and the side of every run that nobody sits at (a script drives it, or it ends on a timer): a
// notice must never hold up a run that no one will close it in. A windowed run a player sits at
// sets the native presenter, SDL's simple message box, which returns once the player closes it.
#include <functional>
#include <string>

#include "engine/core/App.h"

namespace engine {

enum class MessageBoxKind { Error, Warning, Information };

struct MessageBoxText {
  MessageBoxKind kind = MessageBoxKind::Error;
  std::string title;
  std::string text;
};

class SystemMessageBox : public AppService {
 public:
  using Presenter = std::function<void(const MessageBoxText&)>;

  static SystemMessageBox& Get() { return App::Current().Service<SystemMessageBox>(); }

  // nullptr: notices show nothing (the default).
  void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }
  bool Presents() const { return static_cast<bool>(presenter_); }
  // Shows the notice and returns once it is closed; at once where nothing presents it.
  void Show(MessageBoxKind kind, std::string title, std::string text);

  // SDL's simple message box over the window that holds the current OpenGL context (a box of its
  // own where there is none). A box that cannot be shown is skipped: the notice is also said on
  // standard error by whoever shows it.
  static Presenter Native();

 private:
  Presenter presenter_;
};

}  // namespace engine
