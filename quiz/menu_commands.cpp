/*
 * Handles the menu commands: toggling an option, exiting, and showing the about box.
 */
#include "quiz/about_text.h"
#include "quiz/quiz.h"

namespace quiz {

void Quiz::optionSwitchClick(OptionItem item) {
    // The check is flipped before UpdateOptions so that it reads the new state.
    view_.setOptionChecked(item, !view_.isOptionChecked(item));
    UpdateOptions();
}

void Quiz::mnuFileExitClick() {
    platform_.requestUnload();
}

void Quiz::mnuAboutClick() {
    platform_.messageBox(aboutText(platform_.nextGradeBook()),
                         aboutTitle(platform_.programVersion()), MessageIcon::Information,
                         MessageButtons::Ok);
}

} // namespace quiz
