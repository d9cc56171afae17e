#pragma once
// Registers the battle display's behaviours (and those of the window framework below it) with the
// component registry, so that templates can name them; more calls do nothing.

namespace client {
void registerClientClasses();
}
