#pragma once

#include "platform/text/text_label.h"

namespace od::Scrivane {

class EffectManager : public Component {
public:
    void ResetTextProperties(TextLabel& uiText);
    static Routine TypewriterEffect(std::string fullText, Handle<TextLabel> uiText,
                                    float typingDuration);
};

} // namespace od::Scrivane
