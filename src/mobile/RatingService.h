#pragma once
// The store rating prompt: set up once with texts in the device's language, told of every launch, and
// the operations that show the prompt or the store page at once.

#include "phone/RatingPrompt.h"
#include "runtime/core/Object.h"

#include <string>

namespace mobile {

class RudAne;

class RatingService : public runtime::core::Object {
public:
    explicit RatingService(RudAne& ane)
        : ane_(ane)
    {
    }

    // By the device language, exactly "zh-CN" or "zh-TW", else English.
    static phone::RatingPrompt::Texts texts();

    void setUp(const std::string& storeId, unsigned launches);
    void showDialog();
    void showPageNow();
    void countEvent();
    void showInfo();
    void inlineStoreView(bool inside);

private:
    // The prompt that setUp made; none before or on a device without one.
    phone::RatingPrompt* prompt() const { return prompt_.get(); }
    void launched();

    RudAne& ane_;
    runtime::core::Ref<phone::RatingPrompt> prompt_;
};

} // namespace mobile
