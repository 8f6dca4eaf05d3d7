#pragma once
// Registers the examination's components (the judge, the start marks, the exam state).
void RegisterExamComponents();
