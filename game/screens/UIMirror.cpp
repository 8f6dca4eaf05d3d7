/*
 * Keeps a UI image showing the picture of a camera that belongs to the current car model. Follow
 * finds and switches on that camera, when the mirror is enabled and again every frame, so a change
 * of car is picked up by itself. LateUpdate then puts the camera's render texture on the image, or
 * plain glass when there is none; SwitchOff undoes it all.
 */
#include "game/screens/UIMirror.h"

#include "engine/graphics/RenderService.h"
#include "game/vehicle/CarManager.h"

namespace {
// Glass without a view: the colour of an empty mirror.
const engine::render::Color kEmptyGlass{0.3f, 0.34f, 0.38f, 1.0f};
}  // namespace

void UIMirror::OnEnable() { Follow(); }

void UIMirror::OnDisable() { SwitchOff(); }

// Both handles are cleared, so the next Follow searches from the start even if the car is the
// same.
void UIMirror::SwitchOff() {
  if (engine::CameraComponent* camera = camera_.Get()) camera->object().SetActive(false);
  camera_.Reset();
  model_.Reset();
  if (auto* image = object().GetComponent<engine::ui::Image>()) image->SetTexture({});
}

void UIMirror::Follow() {
  CarManager* cars = CarManager::InstanceNotAutoCreate();
  CarModel* model = cars ? cars->currentAppearanceCarModel.Get() : nullptr;
  engine::Object* modelObject = model ? &model->object() : nullptr;
  // An empty camera also triggers the search, so a mount or camera that appears later on the same
  // model is still found. The price is a search every frame while a model has none.
  if (modelObject != model_.Get() || !camera_) {
    // The previous car's camera is switched off before its handle is dropped, or it would go on
    // drawing unseen.
    if (engine::CameraComponent* old = camera_.Get()) old->object().SetActive(false);
    camera_.Reset();
    model_.Reset(modelObject);
    if (modelObject)
      if (engine::Object* mount = modelObject->FindDeep(MountName(side)))
        if (engine::Object* eye = mount->FindDeep("MirrorCamera"))
          camera_.Reset(eye->GetComponent<engine::CameraComponent>());
  }
  if (engine::CameraComponent* camera = camera_.Get())
    if (!camera->object().activeSelf()) camera->object().SetActive(true);
}

void UIMirror::LateUpdate() {
  Follow();
  auto* image = object().GetComponent<engine::ui::Image>();
  if (!image) return;
  engine::CameraComponent* camera = camera_.Get();
  engine::RenderService* render = engine::RenderService::Find();
  if (!camera || !render || !camera->HasTargetTexture()) {
    image->SetTexture({});
    image->color = kEmptyGlass;
    return;
  }
  // Made on first use and again after a renderer swap, so asked for every frame.
  const engine::render::TextureId texture = render->renderer().RenderTargetTexture(camera->TargetTexture());
  // Rows bottom-up and the view reversed: the top-left corner takes the texture's (1, 1).
  image->SetTexture(texture, engine::Vec2(1.0f, 1.0f), engine::Vec2(0.0f, 0.0f));
  // White removes the tint that the empty glass left on the image.
  image->color = engine::render::Color(1.0f);
}
