/*
 * Binds the method name "onClick" to a call that shows the TstConsole window.
 */
#include "ui/system/TstCaller.h"

#include "ui/UIManager.h"
#include "ui/system/TstConsole.h"

TstCaller::TstCaller() {
    addMethod("onClick", [this] { onClick(); });
}

void TstCaller::onClick() {
    UIManager::Instance().ShowWindow<TstConsole>();
}
