#pragma once
// Registers the shared menu elements (and everything below them) so that templates and windows can
// create them by name; more calls do nothing.

void registerMenusCommonClasses();
