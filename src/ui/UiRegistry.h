#pragma once
// Registers the UI's behaviours with the component registry (templates name them) and its elements
// with the element factory (CreateUIComponent by name). Called once at start-up; more calls do nothing.

void registerUiClasses();
