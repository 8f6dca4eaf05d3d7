#pragma once
// Registers the developer tools' components and panels with the component registry.
void RegisterDevtoolsComponents();
