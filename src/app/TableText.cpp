/*
 * Writes the language table's entry for the key, run through format if one is set, into the node's
 * label; without an entry the label keeps its text.
 */
#include "app/TableText.h"

#include "platform/Node.h"
#include "platform/Text.h"
#include "progression/LanguageUISetting.h"

void TableText::Apply() {
    auto* label = GetNode().GetComponent<Text>();
    if (label == nullptr || !LanguageUISetting::DisplayWord.Has(key)) {
        return;
    }
    const std::string text = LanguageUISetting::DisplayWord[key];
    label->text = format ? format(text) : text;
}
