#include "screens/songs/SongPreview.h"

#include <string>

#include "content/ResourcesManager.h"
#include "data/DataManager.h"
#include "data/Global.h"
#include "data/SongData.h"
#include "data/SongDataManager.h"
#include "gameplay/music/SoundManager.h"
#include "platform/Object.h"
#include "screens/core/MessageName.h"
#include "screens/songs/UIItemSongBtn.h"
#include "screens/widgets/Existing.h"

namespace cadence {
namespace {

bool ShowsTheDownload(const UIItemSongBtn& item) {
    return item.mData && item.mData->SongId == DataManager::CurrentDownSongID;
}

void OnProgress(UIItemSongBtn* item, float progress) {
    if (!item || !item->HostShown()) return;
    if (ShowsTheDownload(*item)) {
        item->ShowDownload(progress);
        item->mData->isDownLoad = true;
    } else {
        item->HideDownload();
    }
}

void OnLoaded(UIItemSongBtn* item, const ResourcesManager::Audio& clip, const std::string& name) {
    SongData* fetched = SongDataManager::Instance().MusicNameDic.Get(name);
    // Whatever the outcome, the song is no longer being fetched: a row drawn later must not
    // show a stale percentage.
    if (fetched) fetched->isDownLoad = false;
    if (!item || !item->HostShown()) return;
    if (clip && fetched) {
        DataManager::CurrentPlaySongID = fetched->SongId;
        Global::SendMessage(MessageName::PlayMusicBtn);
        Global::SendMessage(MessageName::SongItemRefresh);
        SongPreview::Play(*fetched);
    } else if (clip && item->mData) {
        DataManager::CurrentPlaySongID = item->mData->SongId;
        item->mData->isDownLoad = false;
    }
    if (ShowsTheDownload(*item)) item->ShowDownload(1.0f);
    item->HideDownload();
}

}  // namespace

void SongPreview::Start(UIItemSongBtn& item) {
    SongData* song = item.mData;
    ResourcesManager* resources = Existing<ResourcesManager>();
    if (!song || !resources) return;
    DataManager::mCurrentSong = song;
    if (resources->GetAudio(song->MP3)) {
        Play(*song);
        DataManager::CurrentPlaySongID = song->SongId;
        Global::SendMessage(MessageName::PlayMusicBtn);
        return;
    }
    DataManager::CurrentDownSongID = song->SongId;
    Global::SendMessage(MessageName::SongItemRefresh);
    // The row may be recycled for another song, or gone, before the answer comes.
    const Handle<UIItemSongBtn> row(&item);
    resources->LoadAudio(
        song->MP3, [row](float progress) { OnProgress(row.Get(), progress); },
        [row](const ResourcesManager::Audio& clip, const std::string& name) {
            OnLoaded(row.Get(), clip, name);
        },
        false);
}

void SongPreview::Play(const SongData& song) {
    SoundManager* sound = Existing<SoundManager>();
    if (!sound || !DataManager::IsMusicOn()) return;
    sound->PlayMusic(song.MP3, true, 0, 1);
}

}  // namespace cadence
