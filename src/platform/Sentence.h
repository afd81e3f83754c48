#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A sentence made where no translation reaches (a status line, a refusal): which sentence it is, its
// English, and the values that fill its %1, %2, ... The window translates it by its identity; the
// command line, the log and the report print its English.
struct SentenceForm {
    std::string_view context; // where a translator finds it
    std::string_view english; // the source text, with %1.. for the values
    std::string_view id;      // the identity, unique in its context
};

// One entry of a catalogue. lupdate reads it as QT_TRANSLATE_NOOP3(context, english, id), so the
// identity is the translation's disambiguation and no two sentences share a translation by their text.
#define QUELLIX_SENTENCE(context, english, id)                                                               \
    ::platform::SentenceForm {                                                                               \
        context, english, id                                                                                 \
    }

class Sentence {
public:
    // What fills one place: plain text (a name, a number, a path), or a sentence of its own, such as a
    // state's word, that the window translates too.
    class Value {
    public:
        Value(std::string text) : m_text(std::move(text)) {}
        Value(const char* text) : m_text(text) {}
        Value(std::string_view text) : m_text(text) {}
        Value(Sentence sentence);
        Value(const SentenceForm& word);

        const std::string& text() const { return m_text; } // when plain
        const Sentence* sentence() const { return m_sentence.get(); }
        std::string english() const;
        friend bool operator==(const Value& a, const Value& b);

    private:
        std::string m_text;
        std::shared_ptr<const Sentence> m_sentence;
    };

    // Implicit: a form without values is a whole sentence.
    Sentence(const SentenceForm& form, std::vector<Value> values = {})
        : m_form(&form), m_values(std::move(values)) {}

    // A text that is English only, such as the command line's own lines: no catalogue entry, nothing
    // to translate.
    static Sentence verbatim(std::string text) { return Sentence(kVerbatim, {std::move(text)}); }

    const SentenceForm& form() const { return *m_form; }
    const std::vector<Value>& values() const { return m_values; }
    std::string english() const;

    // `form` with each %N replaced by values[N-1] in one pass, so a value that holds "%2" stays as it is;
    // a %N without a value stays as written.
    static std::string fillIn(std::string_view form, const std::vector<std::string>& values);

    friend bool operator==(const Sentence& a, const Sentence& b) {
        return a.m_form->context == b.m_form->context && a.m_form->id == b.m_form->id &&
               a.m_values == b.m_values;
    }

private:
    static constexpr SentenceForm kVerbatim{"", "%1", ""};

    const SentenceForm* m_form; // catalogue entries live for the whole program
    std::vector<Value> m_values;
};

inline Sentence::Value::Value(Sentence sentence)
    : m_sentence(std::make_shared<const Sentence>(std::move(sentence))) {}
inline Sentence::Value::Value(const SentenceForm& word) : Value(Sentence(word)) {}

inline bool operator==(const Sentence::Value& a, const Sentence::Value& b) {
    if (bool(a.m_sentence) != bool(b.m_sentence))
        return false;
    return a.m_sentence ? *a.m_sentence == *b.m_sentence : a.m_text == b.m_text;
}

// Several values as one, "a, b, c" in English: each joined to the rest by the list's own form, so a
// language may join them its own way.
Sentence::Value listOf(std::vector<Sentence::Value> items);

// Why a run may not go on, or nothing: a sentence that may be absent. Read as its English by the command
// line, the log and the tests; shown translated by the window.
class Refusal {
public:
    Refusal() = default;
    Refusal(const SentenceForm& form, std::vector<Sentence::Value> values = {})
        : m_sentence(Sentence(form, std::move(values))) {}
    Refusal(Sentence sentence) : m_sentence(std::move(sentence)) {}
    // A refusal in English only, such as a platform's own account of a file; none when `text` is empty.
    static Refusal verbatim(std::string text) {
        return text.empty() ? Refusal() : Refusal(Sentence::verbatim(std::move(text)));
    }

    bool empty() const { return !m_sentence; }
    const Sentence& sentence() const { return *m_sentence; }
    std::string english() const { return m_sentence ? m_sentence->english() : std::string(); }

    friend bool operator==(const Refusal& refusal, std::string_view english) {
        return refusal.english() == english;
    }
    friend bool operator==(const Refusal& a, const Refusal& b) { return a.m_sentence == b.m_sentence; }
    friend std::ostream& operator<<(std::ostream& out, const Refusal& refusal) {
        return out << refusal.english();
    }

private:
    std::optional<Sentence> m_sentence;
};

} // namespace platform
