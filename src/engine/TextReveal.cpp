// The letter-by-letter reveal.
#include "engine/TextReveal.h"

#include "engine/Time.h"

namespace engine {

std::vector<std::string> TextReveal::Letters(const std::string& text) {
  std::vector<std::string> letters;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = at + 1;
    // A tag that is never closed takes the rest of the text as one letter.
    if (text.compare(at, 8, "<sprite ") == 0) {
      const std::size_t close = text.find('>', at);
      end = close == std::string::npos ? text.size() : close + 1;
    } else {
      // UTF-8 continuation bytes have the top bits 10, so they stay with their lead byte: C3 A9
      // becomes one letter of two bytes.
      while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) {
        ++end;
      }
    }
    letters.push_back(text.substr(at, end - at));
    at = end;
  }
  return letters;
}

void TextReveal::Reveal() {
  if (!label_) {
    return;
  }
  // The letters must be taken before ShowLetters(0) empties the label.
  letters_ = Letters(label_->GetText());
  elapsed_ = 0;
  revealing_ = true;
  ShowLetters(0);
}

void TextReveal::Complete() {
  if (!revealing_) {
    return;
  }
  ShowLetters(letters_.size());
  // Cleared before the event, so a listener may call Reveal again without its new run being
  // switched off here.
  revealing_ = false;
  onRevealed_.InvokeLoggingErrors();
}

void TextReveal::Update() {
  if (!revealing_ || !label_) {
    return;
  }
  elapsed_ += Time::UnscaledDeltaTime();
  // The fraction is dropped: 0.26 s at 40 letters per second makes 10.4, so 10 are due. An empty
  // text completes at the first update, since 0 >= 0.
  const auto due = static_cast<std::size_t>(elapsed_ * lettersPerSecond_);
  if (due >= letters_.size()) {
    Complete();
  } else if (due != shown_) {
    ShowLetters(due);
  }
}

void TextReveal::ShowLetters(std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count && i < letters_.size(); ++i) {
    text += letters_[i];
  }
  shown_ = count;
  label_->SetText(std::move(text));
}

}  // namespace engine
