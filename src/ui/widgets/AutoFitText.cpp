/*
 * Tries font sizes from the largest down and remembers the fitted string in txt, so update fits
 * again only when the component's text differs from it.
 */
#include "ui/widgets/AutoFitText.h"

#include "engine/Ui.h"

void AutoFitText::awake() {
    t = node()->getComponent<engine::Text>();
    if (!t) return;
    min = t->minSize;
    max = t->maxSize;
    t->bestFit = false;
    t->truncate = true;
    t->wrap = true;
    fit(t->text);
}

void AutoFitText::fit(const std::string& s) {
    txt = s;
    if (!t) return;
    t->setText(s);
    int size = max;
    while (true) {
        t->fontSize = size;
        // With max 20 and min 15 the sizes are 20, 17 and 14; 14 is kept without a fit test.
        if (size <= min) break;
        if (t->fitsAt(size)) break;
        size -= 3;
    }
}

void AutoFitText::update() {
    if (t && t->text != txt) fit(t->text);
}
