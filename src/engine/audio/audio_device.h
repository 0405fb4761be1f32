#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

/// The sound card. While one exists sources are heard; when none can be opened the game is silent.
class AudioDevice {
public:
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    /// The device that is open, or null.
    static AudioDevice* Current() { return current_; }

private:
    friend class AudioListener;
    friend class AudioSource;

    static constexpr int kChannels = 16;

    /// What a channel plays. One without an owner is a one-off sound.
    struct Voice {
        const void* owner = nullptr;
        float volume = 1;
        bool held = false;
    };
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };

    void Start(const void* owner, const std::string& clip, float volume, bool loops);
    void Stop(const void* owner);
    void Hold(const void* owner);
    void SetVolume(const void* owner, float volume);
    /// Its clip has played to the end.
    bool HasFinished(const void* owner) const;
    void ApplyListener();

    Mix_Chunk* Load(const std::string& clip);
    int ChannelOf(const void* owner) const;
    void Apply(int channel);

    static inline AudioDevice* current_ = nullptr;

    std::array<Voice, kChannels> voices_;
    std::map<std::string, std::unique_ptr<Mix_Chunk, FreeChunk>> chunks_;
};

}  // namespace engine
