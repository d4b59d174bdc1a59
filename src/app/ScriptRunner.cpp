/*
 * Plays a game from text commands and prints the answers. Run feeds lines to Execute, which splits
 * off the command word, checks its arguments and calls the method that does the work; those
 * methods turn names into targets with Resolve and answer through Print or Fail. A failed command
 * sets hadError_ but does not stop the script, and Run reports it at the end through its result.
 * Frames pass only when a command asks for them, so between commands the game stands still.
 */
#include "app/ScriptRunner.h"

#include <cmath>
#include <iostream>
#include <vector>

#include "app/Json.h"
#include "app/NameLookup.h"
#include "app/ValueText.h"
#include "base/NumberText.h"
#include "state/PlayerFields.h"

namespace tf {

// The result points to std::cin or to the caller's file, so the caller keeps file alive as long as
// it reads.
std::istream* OpenScript(const std::string& script, std::ifstream& file) {
    if (script == "-") return &std::cin;
    file.open(script);
    if (file) return &file;
    std::fprintf(stderr, "tapforge: cannot read the script %s\n", script.c_str());
    return nullptr;
}

namespace {

constexpr float kDefaultDt = 1.0f / 60.0f;
// A billion frames is half a year of play at 60 a second; a longer request is a mistake (and a
// wait whose time steps vanish against the time already passed would never end).
constexpr double kMaxFrames = 1e9;

// Splits off the next word; the rest starts after one separating space.
std::string_view NextWord(std::string_view& rest) {
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    // Without a further space, end is npos: the word is all that is left and rest becomes empty.
    // Only one space is dropped after a word, so "type name  hi" leaves " hi" with its second
    // space as the text. A missing word comes back empty, which callers treat as a missing
    // argument.
    const std::size_t end = rest.find(' ');
    std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return word;
}

// Tells whether a command line has nothing left over after its last argument.
bool OnlySpaces(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// A frame time: finite and not negative; the default when the word is missing.
bool ParseDt(std::string_view word, float& dt) {
    if (word.empty()) {
        dt = kDefaultDt;
        return true;
    }
    // A time of 0 is accepted here, so a script can run a frame in which no time passes; wait
    // refuses it on its own.
    return ParseNumber(word, dt) && std::isfinite(dt) && dt >= 0.0f;
}

std::string SpriteName(const Sprite* s) { return s == nullptr ? "null" : JsonString(s->name); }

}  // namespace

void ScriptRunner::Print(std::string_view line) {
    // Written by length, because a string_view need not end in a zero byte.
    std::fwrite(line.data(), 1, line.size(), out_);
    std::fputc('\n', out_);
    std::fflush(out_);
}

void ScriptRunner::Fail(std::string_view reason) {
    // Nothing sets this back, so one failed command decides the result of Run even when all later
    // ones succeed.
    hadError_ = true;
    std::string line = "error: ";
    line += reason;
    Print(line);
}

int ScriptRunner::Run(std::istream& in) {
    std::string line;
    // The quit is checked before reading, so the lines after a quit stay unread in the stream.
    while (!engine_.quitRequested() && std::getline(in, line)) {
        // Lines that end in CR LF keep the CR after getline, and it would become part of the last
        // word.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        Execute(line);
    }
    return hadError_ ? 1 : 0;
}

void ScriptRunner::Execute(std::string_view line) {
    std::string_view rest = line;
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    // A # opens a comment only at the start of a line; later in the line it belongs to the
    // arguments.
    if (rest.empty() || rest.front() == '#') return;
    // Words are split at spaces alone: tabs are skipped before the command but not between words,
    // so a tab after "frame" makes an unknown command.
    const std::string_view command = NextWord(rest);

    if (command == "frame") {
        float dt = 0;
        std::string_view dtWord = NextWord(rest);
        if (!ParseDt(dtWord, dt) || !OnlySpaces(rest)) return Fail("bad number");
        Frames(1, dt);
    } else if (command == "frames") {
        long long n = 0;
        float dt = 0;
        std::string_view nWord = NextWord(rest);
        std::string_view dtWord = NextWord(rest);
        if (!ParseNumber(nWord, n) || n < 0 || !ParseDt(dtWord, dt) || !OnlySpaces(rest)) return Fail("bad number");
        // Checked after the sign, so n lies between 0 and a billion when Frames gets it.
        if (static_cast<double>(n) > kMaxFrames) return Fail("too many frames");
        Frames(n, dt);
    } else if (command == "wait") {
        double seconds = 0;
        float dt = 0;
        std::string_view sWord = NextWord(rest);
        std::string_view dtWord = NextWord(rest);
        // A step of 0 is refused when there is time to wait, because Wait would never reach its
        // end and the division below would be by zero. "wait 0 0" passes and runs no frame.
        if (!ParseNumber(sWord, seconds) || !std::isfinite(seconds) || !ParseDt(dtWord, dt) || !OnlySpaces(rest) ||
            (dt <= 0.0f && seconds > 0.0)) {
            return Fail("bad number");
        }
        // The quotient is the number of frames wanted: "wait 1000000000 0.5" asks for two billion
        // and is refused.
        if (seconds > 0.0 && seconds / static_cast<double>(dt) > kMaxFrames) return Fail("too many frames");
        Wait(seconds, dt);
    } else if (command == "call") {
        std::string error;
        const std::string_view name = NextWord(rest);
        if (!CallOperation(engine_, name, error)) return Fail(error);
    } else if (command == "click") {
        Click(NextWord(rest));
    } else if (command == "type") {
        const std::string_view name = NextWord(rest);
        // The rest goes on untrimmed, since spaces may be part of the text to type; set trims its
        // value at both ends.
        Type(name, rest);
    } else if (command == "get") {
        Get(NextWord(rest));
    } else if (command == "set") {
        const std::string_view name = NextWord(rest);
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
        Set(name, rest);
    } else if (command == "dump") {
        if (NextWord(rest) != "player") return Fail("dump takes: player");
        DumpPlayer();
    } else if (command == "text" || command == "shown" || command == "active" || command == "sprite" ||
               command == "sprites" || command == "tint" || command == "interactable" || command == "bar" ||
               command == "children") {
        Inspect(command, NextWord(rest));
    } else if (command == "scene") {
        Print(std::to_string(engine_.activeScene()));
    } else if (command == "pref") {
        Pref(rest);
    } else if (command == "clock") {
        ClockTime t;
        const std::string word(NextWord(rest));
        if (!ParseClockTime(word.c_str(), t)) return Fail("bad time, expected HH:MM");
        engine_.clock().Set(t);
    } else if (command == "focus") {
        const std::string_view which = NextWord(rest);
        if (which == "lost") {
            engine_.SetFocus(false);
        } else if (which == "gained") {
            engine_.SetFocus(true);
        } else {
            return Fail("focus takes: lost or gained");
        }
    } else if (command == "log") {
        Print(JsonStringArray(engine_.log().TakeRecent()));
    } else if (command == "quit") {
        engine_.Quit();
    } else {
        return Fail("unknown command " + std::string(command));
    }
    // A click, a call or a frame may have asked for another scene. Applying it here lets the next
    // command resolve names in the new scene. Commands that return early through Fail in this
    // method skip it.
    engine_.ApplySceneLoad();
}

void ScriptRunner::Frames(long long count, float dt) {
    // The quit is checked before each frame, so a long run ends as soon as the game asks to stop.
    for (long long i = 0; i < count && !engine_.quitRequested(); ++i) engine_.RunFrame(dt);
}

void ScriptRunner::Wait(double seconds, float dt) {
    double passed = 0.0;
    // Runs whole frames until the time is reached, so the last may go past it: 1.2 seconds in
    // steps of 0.5 take 3 frames and pass 1.5. The sum is kept in double so that small steps still
    // count after a long wait.
    while (passed < seconds && !engine_.quitRequested()) {
        engine_.RunFrame(dt);
        passed += static_cast<double>(dt);
    }
}

void ScriptRunner::Click(std::string_view name) {
    std::string error;
    auto target = Resolve(engine_, name, error);
    if (!target) return Fail(error);
    Button* button = target->As<Button>();
    if (button == nullptr) return Fail(std::string(name) + " is not a button");
    // A press the button does not take is an answer and not an error, so it leaves the result of
    // Run alone.
    Print(button->Press() ? "ok" : "ignored");
}

void ScriptRunner::Type(std::string_view name, std::string_view text) {
    std::string error;
    auto target = Resolve(engine_, name, error);
    if (!target) return Fail(error);
    TextInput* input = target->As<TextInput>();
    if (input == nullptr) return Fail(std::string(name) + " is not a text input");
    input->SetText(text);
}

void ScriptRunner::Get(std::string_view name) {
    std::string error;
    auto target = Resolve(engine_, name, error);
    if (!target) return Fail(error);
    // Resolve can also find things without a single value, such as a button or a list of sprites;
    // those have their own commands.
    if (!target->value) return Fail(std::string(name) + " is not a number, flag, counter or text");
    Print(ValueText(*target->value));
}

void ScriptRunner::Set(std::string_view name, std::string_view value) {
    std::string error;
    auto target = Resolve(engine_, name, error);
    if (!target) return Fail(error);
    if (!target->value) return Fail(std::string(name) + " is not a number, flag, counter or text");
    if (!SetValue(*target->value, value)) return Fail("bad value " + std::string(value));
}

void ScriptRunner::DumpPlayer() {
    std::string error;
    // The cast is unchecked and relies on the component found under "Player" being a Player.
    auto* player = static_cast<Player*>(engine_.FindComponent("Player"));
    if (player == nullptr) return Fail("no live Player in this scene");
    std::string out = "{";
    bool first = true;
    for (const PlayerField& f : PlayerFields()) {
        if (!first) out += ',';
        first = false;
        AppendJsonString(out, f.name);
        out += ':';
        // The fields differ in type, so visit calls the lambda with each one's own member pointer.
        // ValueText then formats the field as it does for get.
        std::visit([&](auto member) { out += ValueText(ValueField(&(player->*member))); }, f.member);
    }
    out += '}';
    Print(out);
}

void ScriptRunner::Inspect(std::string_view command, std::string_view name) {
    std::string error;
    auto target = Resolve(engine_, name, error);
    if (!target) return Fail(error);
    const std::string n(name);
    if (command == "text") {
        if (Label* l = target->As<Label>()) return Print(JsonString(l->text()));
        if (TextInput* input = target->As<TextInput>()) return Print(JsonString(input->text()));
        return Fail(n + " is not a label");
    }
    if (command == "shown" || command == "active") {
        // "shown" asks the whole hierarchy and "active" only the element itself, so an active
        // element inside an inactive parent answers 0 to the first and 1 to the second.
        if (target->object == nullptr) return Fail(n + " is not a scene element");
        const bool on = command == "shown" ? target->object->activeInHierarchy() : target->object->activeSelf();
        return Print(on ? "1" : "0");
    }
    if (command == "sprite") {
        // The name may lead to a sprite itself or to an image that carries one. isSprite is asked
        // first because the sprite may be null, which prints as null without quotes.
        if (target->isSprite) return Print(SpriteName(target->sprite));
        if (Image* image = target->As<Image>()) return Print(SpriteName(image->sprite()));
        return Fail(n + " is not an image or sprite");
    }
    if (command == "sprites") {
        if (target->spriteList == nullptr) return Fail(n + " is not a list of sprites");
        std::vector<std::string> names;
        names.reserve(target->spriteList->size());
        // An empty place in the list becomes an empty name, so positions in the answer match those
        // in the list.
        for (const Sprite* s : *target->spriteList) names.push_back(s != nullptr ? s->name : "");
        return Print(JsonStringArray(names));
    }
    if (command == "tint") {
        Image* image = target->As<Image>();
        if (image == nullptr) return Fail(n + " is not an image");
        const Color& c = image->tint();
        return Print(ShortestText(c.r) + " " + ShortestText(c.g) + " " + ShortestText(c.b) + " " + ShortestText(c.a));
    }
    if (command == "interactable") {
        Button* button = target->As<Button>();
        if (button == nullptr) return Fail(n + " is not a button");
        return Print(button->interactable() ? "1" : "0");
    }
    if (command == "bar") {
        Bar* bar = target->As<Bar>();
        if (bar == nullptr) return Fail(n + " is not a bar");
        // The maximum comes first, then the current value.
        return Print(ShortestText(bar->maxValue()) + " " + ShortestText(bar->value()));
    }
    // children
    if (target->object == nullptr) return Fail(n + " is not a scene element");
    // Reached by elimination: a word added to the list in Execute without a branch above would be
    // answered as children.
    Print(std::to_string(target->object->children().size()));
}

void ScriptRunner::Pref(std::string_view rest) {
    const std::string_view verb = NextWord(rest);
    const std::string_view key = NextWord(rest);
    // The key is checked before the verb, so a line with both wrong is told about the key.
    if (!IsValidPreferenceKey(key)) return Fail("bad preferences key");
    if (verb == "get") {
        if (!OnlySpaces(rest)) return Fail("pref get takes one key");
        return Print(engine_.preferences().Describe(key));
    }
    if (verb != "set") return Fail("pref takes: get or set");
    const std::string_view kind = NextWord(rest);
    const std::string_view value = NextWord(rest);
    if (!OnlySpaces(rest)) return Fail("bad number");
    // The kind picks the type the text is read as and the setter that stores it, so "1.5" is no
    // value for an int.
    if (kind == "int") {
        std::int32_t v = 0;
        if (!ParseNumber(value, v)) return Fail("bad number");
        engine_.preferences().SetInt(key, v);
    } else if (kind == "float") {
        float v = 0;
        if (!ParseNumber(value, v)) return Fail("bad number");
        engine_.preferences().SetFloat(key, v);
    } else {
        Fail("pref set takes: int or float");
    }
}

}  // namespace tf
