#pragma once
namespace engine::anim {

// Registers the animator with the document reader.
void RegisterAnimComponents();

}  // namespace engine::anim
