#pragma once
// What the game needs of a rewarded-video advertising service: one video object that loads a
// video for an advert unit, says whether one is loaded, shows it, and reports what happened
// through six events. The events arrive on the main thread between frames, never from inside
// the call that caused them.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

class RewardedVideoAd;

// One event of the video object; handlers are called in the order they subscribed.
template <class Data>
class AdEvent {
public:
    using Handler = std::function<void(RewardedVideoAd& sender, const Data& data)>;

    // The owner's key lets it take its handlers back when it goes.
    void Subscribe(const void* owner, Handler handler) { handlers_.push_back({owner, std::move(handler)}); }
    void Unsubscribe(const void* owner) {
        std::erase_if(handlers_, [owner](const Entry& e) { return e.owner == owner; });
    }
    // A handler may subscribe or unsubscribe meanwhile: each is called from a copy of its own.
    void Raise(RewardedVideoAd& sender, const Data& data) const {
        for (std::size_t i = 0; i < handlers_.size(); ++i) {
            const Handler handler = handlers_[i].handler;
            handler(sender, data);
        }
    }

private:
    struct Entry {
        const void* owner;
        Handler handler;
    };
    std::vector<Entry> handlers_;
};

class RewardedVideoAd {
public:
    // An advert request; the game sets no options.
    struct Request {};
    struct NoData {};
    struct LoadFailure {
        std::string message;
    };
    struct Reward {
        double amount = 0;
        std::string type;
    };

    virtual ~RewardedVideoAd() = default;

    // Starts loading a video for the unit; the outcome comes later as loaded or failedToLoad.
    virtual void LoadAd(const Request& request, std::string_view unitId) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows the loaded video (nothing when none is loaded).
    virtual void Show() = 0;

    // Takes back every handler the owner subscribed.
    void UnsubscribeAll(const void* owner) {
        loaded.Unsubscribe(owner);
        failedToLoad.Unsubscribe(owner);
        opening.Unsubscribe(owner);
        started.Unsubscribe(owner);
        rewarded.Unsubscribe(owner);
        closed.Unsubscribe(owner);
    }

    AdEvent<NoData> loaded;
    AdEvent<LoadFailure> failedToLoad;
    AdEvent<NoData> opening;
    AdEvent<NoData> started;
    AdEvent<Reward> rewarded;  // once for every video watched to its end
    AdEvent<NoData> closed;    // when the video's screen closes, watched or not
};

}  // namespace tf
