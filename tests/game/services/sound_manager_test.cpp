/*
 * These tests run the sound manager against a null audio backend that records plays and music
 * without a device. An effect is looked up in the manager's table, checked against the stored
 * sound switch and played through one audio source, whose volume multiplies that of the entry.
 * Music follows a switch of its own, which is read when the manager starts and again on each
 * RefreshMusic call, so changing the stored value has no effect in these tests until that call.
 * The rest covers the default table and a failed load.
 */
#include "game/services/sound_manager.h"

#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "game/persistence/storage_manager.h"
#include "tests/support/game_fixture.h"

namespace {

std::shared_ptr<const engine::AudioClip> Clip(const char* name) {
    engine::PcmSound sound;
    // Silent samples are enough, since the tests tell clips apart by pointer or name and never by
    // content.
    sound.samples.assign(64, 0);
    return std::make_shared<const engine::AudioClip>(name, sound);
}

class SoundManagerTest : public GameFixture {
protected:
    // A manager with a two-sound table.
    SoundManager* Make(engine::AudioSource* source = nullptr) {
        return engine::GameObject::Create("sound")->AddComponentWith<SoundManager>(
            [&](SoundManager& m) {
                // A null source is allowed; the manager then makes one on its own object.
                m.MusicSource = source;
                m.SoundEffects.Add(eSounds::Buy, SoundData{buy, 0.25f});
                m.SoundEffects.Add(eSounds::MenuOpen, SoundData{menu, 0.5f});
            });
    }
    engine::NullAudioBackend& Backend() {
        // This unchecked cast relies on the fixture's engine using the null backend.
        return static_cast<engine::NullAudioBackend&>(
            engine.Service<engine::AudioSystem>().backend());
    }

    std::shared_ptr<const engine::AudioClip> buy = Clip("buy");
    std::shared_ptr<const engine::AudioClip> menu = Clip("menu");
};

TEST_F(SoundManagerTest, PlaysTheEntrysClipOnceAtItsVolume) {
    SoundManager* manager = Make();
    ASSERT_NE(manager->MusicSource.get(), nullptr);  // its own, made when none was set
    EXPECT_EQ(&manager->MusicSource->gameObject(), &manager->gameObject());
    manager->PlaySoundFX(eSounds::Buy);
    ASSERT_EQ(Backend().plays().size(), 1u);
    EXPECT_EQ(Backend().plays()[0].clip, buy);
    EXPECT_FLOAT_EQ(Backend().plays()[0].volume, 0.25f);
}

TEST_F(SoundManagerTest, EveryEffectGoesThroughTheAuthoredSource) {
    auto* source = engine::GameObject::Create("speaker")->AddComponent<engine::AudioSource>();
    source->SetVolume(0.5f);
    SoundManager* manager = Make(source);
    EXPECT_EQ(manager->MusicSource.get(), source);
    manager->PlaySoundFX(eSounds::MenuOpen);
    ASSERT_EQ(Backend().plays().size(), 1u);
    EXPECT_FLOAT_EQ(Backend().plays()[0].volume, 0.25f);  // source 0.5 × entry 0.5
}

TEST_F(SoundManagerTest, PlaysAtAPitchAndAScaledVolumeAndSaysWhetherItPlayed) {
    SoundManager* manager = Make();
    EXPECT_TRUE(manager->PlaySoundFX(eSounds::MenuOpen, 1.05f, 0.5f));
    EXPECT_FALSE(manager->PlaySoundFX(eSounds::WinSound, 1.f, 1.f)) << "no entry";
    engine::Prefs::SetInt(StorageManager::kSoundOn, 0);
    EXPECT_FALSE(manager->PlaySoundFX(eSounds::MenuOpen, 1.f, 1.f)) << "sound off";
    // Of the three calls above only the first got through; the other two returned false and left
    // no record.
    ASSERT_EQ(Backend().plays().size(), 1u);
    EXPECT_FLOAT_EQ(Backend().plays()[0].pitch, 1.05f);
    EXPECT_FLOAT_EQ(Backend().plays()[0].volume, 0.25f);  // entry 0.5 × 0.5
}

TEST_F(SoundManagerTest, TheShippedMusicLoopsWhileItsSwitchIsOnAndEndsWithTheManager) {
    // With no table authored, the manager loads the shipped one, and the music clip comes with it.
    SoundManager* manager = engine::GameObject::Create("sound")->AddComponent<SoundManager>();
    ASSERT_NE(manager->MusicClip, nullptr);
    EXPECT_EQ(manager->MusicClip->name(), "music");
    EXPECT_EQ(Backend().music(), manager->MusicClip);
    EXPECT_FLOAT_EQ(Backend().musicClipVolume(), manager->MusicVolume);
    EXPECT_TRUE(Backend().plays().empty()) << "the music is no effect";

    engine::Prefs::SetInt(StorageManager::kSoundOn, 0);  // the effects' switch leaves it be
    manager->RefreshMusic();
    EXPECT_EQ(Backend().music(), manager->MusicClip);
    // A refresh while the right clip is already playing must leave it alone, so the start count
    // stays at 1 instead of cutting the loop back to its beginning.
    EXPECT_EQ(Backend().musicStarts(), 1) << "not started again";
    engine::Prefs::SetInt(StorageManager::kMusicOn, 0);
    manager->RefreshMusic();
    EXPECT_EQ(Backend().music(), nullptr);
    engine::Prefs::SetInt(StorageManager::kMusicOn, 1);
    manager->RefreshMusic();
    EXPECT_EQ(Backend().music(), manager->MusicClip);
    // Destroy takes effect later than DestroyImmediate, so a frame has to pass before the music
    // can be seen to end.
    engine::Destroy(&manager->gameObject());
    Frame();
    EXPECT_EQ(Backend().music(), nullptr);
}

TEST_F(SoundManagerTest, WithTheMusicSwitchOffTheGameStartsSilent) {
    engine::Prefs::SetInt(StorageManager::kMusicOn, 0);
    engine::GameObject::Create("sound")->AddComponent<SoundManager>();
    EXPECT_EQ(Backend().music(), nullptr);
    // Zero starts is stricter than no music now: it rules out a track that began and was stopped
    // at once.
    EXPECT_EQ(Backend().musicStarts(), 0);
}

TEST_F(SoundManagerTest, TwoSoundsInOneFrameBothPlay) {
    SoundManager* manager = Make();
    Frame();
    manager->PlaySoundFX(eSounds::Buy);
    manager->PlaySoundFX(eSounds::Buy);
    manager->PlaySoundFX(eSounds::MenuOpen);
    // Nothing merges or limits effects within a frame, not even two of the same kind: two Buy plus
    // one MenuOpen make 3.
    EXPECT_EQ(Backend().PlaysInFrame(engine::Time::frameCount()), 3);
}

TEST_F(SoundManagerTest, ASoundWithoutAnEntryIsSkippedSilently) {
    SoundManager* manager = Make();
    // The count is taken after the manager is made, so lines logged during setup do not matter.
    const size_t lines = log.Lines().size();
    manager->PlaySoundFX(eSounds::WinSound);
    EXPECT_EQ(Backend().totalPlays(), 0u);
    EXPECT_EQ(log.Lines().size(), lines);
}

TEST_F(SoundManagerTest, OnlyAStoredOneLetsSoundThrough) {
    SoundManager* manager = Make();
    const struct {
        int stored;
        bool plays;
    } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        engine::Prefs::SetInt(StorageManager::kSoundOn, c.stored);
        // Clearing per case keeps plays from an earlier stored value out of this count.
        Backend().Clear();
        manager->PlaySoundFX(eSounds::Buy);
        EXPECT_EQ(Backend().totalPlays(), c.plays ? 1u : 0u) << "stored " << c.stored;
    }
    // The last case left -1 stored, so the preferences are wiped to reach the state of a player
    // who never touched the switch.
    engine::Prefs::DeleteAll();
    Backend().Clear();
    manager->PlaySoundFX(eSounds::Buy);  // never written: on
    EXPECT_EQ(Backend().totalPlays(), 1u);
}

TEST_F(SoundManagerTest, WithoutAnAuthoredTableTheShippedOneIsLoaded) {
    SoundManager* manager = engine::GameObject::Create("sound")->AddComponent<SoundManager>();
    EXPECT_EQ(manager->SoundEffects.size(), kSoundNames.size());
    EXPECT_EQ(log.CountContaining("Sounds.json"), 0);
    manager->PlaySoundFX(eSounds::Destructable);
    ASSERT_EQ(Backend().plays().size(), 1u);
    EXPECT_EQ(Backend().plays()[0].clip->name(), "destructable");
}

TEST_F(SoundManagerTest, ABrokenTableIsReportedAndTheOldOneKept) {
    SoundManager* manager = Make();
    // The call returns the fault text on failure and logs it too.
    std::optional<std::string> fault = manager->LoadSoundTable("data/NoSuchSounds.json");
    ASSERT_TRUE(fault);
    EXPECT_NE(fault->find("NoSuchSounds.json"), std::string::npos);
    EXPECT_EQ(log.CountContaining("NoSuchSounds.json"), 1);
    // Both entries from Make survive, so a failed load must not empty the table before the new one
    // is known to be good.
    EXPECT_EQ(manager->SoundEffects.size(), 2u);
}

}  // namespace
