#include "game/garage/ChangeApprenceArea.h"

void ChangeApprenceArea::Awake() { Instance.Reset(this); }

void ChangeApprenceArea::OnDestroy() {
  // A newer home scene's marks may have taken the slot already.
  if (Instance.Get() == this) Instance.Reset();
}
