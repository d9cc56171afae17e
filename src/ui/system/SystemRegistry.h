#pragma once
// Registers the behaviours of this folder (TstCaller) with the component registry; more calls do nothing.

void registerUiSystemClasses();
