#pragma once
// Registers the game screens' component types with the document reader.
void RegisterScreenComponents();
