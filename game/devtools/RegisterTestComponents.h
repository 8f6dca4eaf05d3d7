#pragma once
// Registers the developer test components with the document reader (idempotent).
void RegisterTestComponents();
