/*
 * Brings each song's Ogg rendering up to date with its MIDI file, the soundfont and the renderer.
 * RenderSongs reads every MIDI file, fingerprints it and keeps only the songs whose existing Ogg
 * head lacks the song's comment or the renderer's comment. Those jobs are handed out through a
 * shared atomic counter to at most two workers, each owning its own Synth. A worker plays a song
 * for its MIDI length, masters it to a common loudness and encodes it with a title and both
 * comments. The results are then written in order, each to a .part file that is renamed over the
 * old rendering.
 */
#include "tools/datagen/sound/render.h"

#include <fluidsynth.h>
#include <sys/stat.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "platform/files.h"
#include "platform/midi_length.h"
#include "platform/song_rendering.h"
#include "tools/datagen/sound/sound_files.h"

namespace {

// Raise it whenever the way songs are rendered changes, so that every rendering is made anew.
constexpr int kRendererVersion = 1;

// Play and Encode both step through the frames in chunks of this size, and the last chunk holds
// whatever remains.
constexpr int kBlockFrames = 1024;          // frames the synthesiser renders at a time
constexpr double kTargetRms = 0.1;          // every song as loud as the others: -20 dBFS...
constexpr double kHighestPeak = 0.89;       // ...unless that would take a peak above -1 dBFS
constexpr double kEndFadeSeconds = 0.04;    // the last notes' release, cut at the song's end
constexpr float kVorbisQuality = 0.4f;      // about 128 kbit/s
constexpr int kStreamSerial = 0x7a17;       // a fixed serial, so a song renders to the same bytes

// Both channels always have the same length, because Play assigns them together.
struct Rendering {
    std::vector<float> left, right;
};

// The key of everything besides the song that shapes a rendering.
std::string RendererComment()
{
    // A failed stat leaves the size and time at zero. RenderSongs checks separately that the
    // soundfont exists before any rendering starts.
    struct stat st {};
    stat(renderingSoundFont, &st);
    const std::string key = std::string(renderingSoundFont) + ' ' + std::to_string(st.st_size) + ' ' +
        std::to_string(st.st_mtime) + ' ' + fluid_version_str() + ' ' + std::to_string(kRendererVersion);
    // This string goes into every Ogg as a Vorbis comment, and UpToDate looks for it. A new
    // soundfont file, a change to its size or time, another FluidSynth version or a raised
    // kRendererVersion each give a different fingerprint, so every song is rendered again.
    return "TALTRIX_RENDERER=" +
        I_FingerprintText(I_SongFingerprint(reinterpret_cast<const uint8_t*>(key.data()), key.size()));
}

// Only the first I_RENDERING_HEAD_BYTES are read, because Encode flushes the comment header onto
// the opening pages. A missing or unreadable file counts as out of date.
bool UpToDate(const std::string& oggPath, const std::string& songComment, const std::string& rendererComment)
{
    std::vector<uint8_t> head;
    return I_ReadFile(oggPath, head, I_RENDERING_HEAD_BYTES, I_Bound::HEAD) == I_Read::OK &&
        I_RenderingHasComment(head.data(), head.size(), songComment) &&
        I_RenderingHasComment(head.data(), head.size(), rendererComment);
}

// One synthesiser per worker. It loads the soundfont's samples as the songs ask for them,
// which takes a fraction of the time of loading them all.
struct Synth {
    // The settings object is created before the constructor body runs, so the body can fill it in
    // before the synthesiser is built from it.
    fluid_settings_t* settings = new_fluid_settings();
    fluid_synth_t* synth = nullptr;

    Synth()
    {
        // The rate must match I_RENDERING_RATE, which Work uses to turn milliseconds into frames
        // and Encode uses for the stream. With sample timing, the player advances by rendered
        // samples rather than by the wall clock.
        fluid_settings_setnum(settings, "synth.sample-rate", I_RENDERING_RATE);
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings, "synth.lock-memory", 0);
        fluid_settings_setstr(settings, "player.timing-source", "sample");
        synth = new_fluid_synth(settings);
        // If the soundfont fails to load, synth is left null. Work then skips every job, so each
        // job stays not ok.
        if (synth && fluid_synth_sfload(synth, renderingSoundFont, 1) == FLUID_FAILED) {
            delete_fluid_synth(synth);
            synth = nullptr;
        }
    }
    ~Synth()
    {
        if (synth)
            delete_fluid_synth(synth);
        delete_fluid_settings(settings);
    }
};

// Plays the song from a silent, reset synthesiser for exactly `frames` frames.
bool Play(Synth& s, const std::vector<uint8_t>& midi, size_t frames, Rendering& out)
{
    // The synthesiser is reused from song to song, so the reset clears the programs and
    // controllers the previous song left behind.
    fluid_synth_system_reset(s.synth);
    fluid_player_t* player = new_fluid_player(s.synth);
    if (!player)
        return false;
    // The buffers are filled with zeros even when loading fails. In that case the loop does not
    // run and false is returned.
    bool ok = fluid_player_add_mem(player, midi.data(), midi.size()) == FLUID_OK && fluid_player_play(player) == FLUID_OK;
    out.left.assign(frames, 0.0f);
    out.right.assign(frames, 0.0f);
    // For 2500 frames the blocks are 1024, 1024 and 452 frames.
    for (size_t at = 0; ok && at < frames; at += kBlockFrames) {
        const int n = int(std::min<size_t>(kBlockFrames, frames - at));
        ok = fluid_synth_write_float(s.synth, n, out.left.data() + at, 0, 1, out.right.data() + at, 0, 1) == FLUID_OK;
    }
    // All sounds are turned off after the player is stopped, so that notes still ringing cannot
    // reach the next song.
    fluid_player_stop(player);
    delete_fluid_player(player);
    fluid_synth_all_sounds_off(s.synth, -1);
    return ok;
}

// Brings every song to one loudness and lets its last notes fade within the song's length.
void Master(Rendering& r)
{
    // Energy is summed in double precision over both channels, so long songs keep their precision.
    double energy = 0;
    float peak = 0;
    for (size_t i = 0; i < r.left.size(); i++) {
        energy += double(r.left[i]) * r.left[i] + double(r.right[i]) * r.right[i];
        peak = std::max({peak, std::fabs(r.left[i]), std::fabs(r.right[i])});
    }
    // A silent rendering is left as it is, which also avoids dividing by a zero rms or peak.
    if (peak == 0)
        return;
    // The mean is taken over both channels together, which is 2 × N samples.
    const double rms = std::sqrt(energy / double(2 * r.left.size()));
    // The smaller of the two gains wins. For example, an rms of 0.05 with a peak of 0.4 gives
    // min(2, 2.225) = 2. With a peak of 0.6, the peak limit 0.89 / 0.6 ≈ 1.48 wins instead, and
    // the song stays quieter than the target.
    const float gain = float(std::min(kTargetRms / rms, kHighestPeak / peak));
    // Clamped so that a rendering shorter than the fade never ramps over more samples than it has.
    const size_t fade = std::min(r.left.size(), size_t(kEndFadeSeconds * I_RENDERING_RATE));
    for (size_t i = 0; i < r.left.size(); i++) {
        const size_t fromEnd = r.left.size() - i;
        // fromEnd runs from N down to 1, so the ramp is linear and never reaches zero. With fade =
        // 100, the last sample gets gain / 100 and the sample 100 from the end gets the full gain.
        const float g = fromEnd < fade ? gain * float(fromEnd) / float(fade) : gain;
        r.left[i] *= g;
        r.right[i] *= g;
    }
}

void AppendPage(std::vector<uint8_t>& out, const ogg_page& page)
{
    // An Ogg page on disk is its header bytes followed by its body bytes.
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Ogg Vorbis of the rendering, with the given comments.
bool Encode(const Rendering& r, const std::vector<std::string>& comments, std::vector<uint8_t>& out)
{
    vorbis_info info;
    vorbis_info_init(&info);
    // Failing here returns before any other libvorbis state exists, so only the info struct needs
    // clearing.
    if (vorbis_encode_init_vbr(&info, I_RENDERING_CHANNELS, I_RENDERING_RATE, kVorbisQuality) != 0) {
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    // Each entry is already in "KEY=value" form, and libvorbis stores it as given.
    for (const std::string& c : comments)
        vorbis_comment_add(&vc, c.c_str());
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, kStreamSerial);

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &vc, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // The audio starts on a page of its own, as players expect.
    while (ogg_stream_flush(&stream, &page))
        AppendPage(out, page);

    // drain takes every block the analysis has ready, runs it through the bitrate manager and
    // writes out the pages as they fill. Encode calls it after each chunk of input and once after
    // the end of the stream.
    auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page))
                    AppendPage(out, page);
            }
        }
    };
    // buffer[0] and buffer[1] are libvorbis's per-channel input arrays, left then right. Each pass
    // copies at most kBlockFrames frames.
    for (size_t at = 0; at < r.left.size(); at += kBlockFrames) {
        const int n = int(std::min<size_t>(kBlockFrames, r.left.size() - at));
        float** buffer = vorbis_analysis_buffer(&dsp, n);
        std::copy_n(r.left.data() + at, n, buffer[0]);
        std::copy_n(r.right.data() + at, n, buffer[1]);
        vorbis_analysis_wrote(&dsp, n);
        drain();
    }
    // Writing zero frames marks the end of the stream. The final drain then produces the last
    // packets, and the flush writes out the partly filled last page.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page))
        AppendPage(out, page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&info);
    // Only the encoder setup is checked. The steps after it report no failure.
    return true;
}

// song points into the vector passed to RenderSongs, which must outlive the jobs. ok stays false
// for any job a worker skips.
struct Job {
    const SongToRender* song;
    std::vector<uint8_t> midi;
    std::string songComment;
    std::vector<uint8_t> ogg;   // the rendering, once made
    bool ok = false;
};

void Work(std::vector<Job>& jobs, std::atomic<size_t>& next, const std::string& rendererComment)
{
    Synth synth;
    // next++ is atomic, so each index goes to exactly one worker. A worker stops once the index it
    // draws is past the end.
    for (size_t j; (j = next++) < jobs.size();) {
        Job& job = jobs[j];
        if (!synth.synth)
            continue;
        // lengthMs × I_RENDERING_RATE / 1000 uses integer division, so a fraction of a frame is
        // dropped. For example, 90000 ms becomes 90 × I_RENDERING_RATE frames.
        uint64_t lengthMs = 0;
        Rendering r;
        if (!I_MidiLengthMs(job.midi.data(), job.midi.size(), lengthMs) ||
            !Play(synth, job.midi, size_t(lengthMs * I_RENDERING_RATE / 1000), r))
            continue;
        Master(r);
        // The comments are the title, then the song's key, then the renderer's key. UpToDate needs
        // the last two.
        job.ok = Encode(r, {"TITLE=" + job.song->title, job.songComment, rendererComment}, job.ogg);
    }
}

// Discards FluidSynth's messages for the levels it is registered for.
void Quiet(int, const char*, void*) {}

}  // namespace

// Every song is checked before any rendering starts, so a single unreadable MIDI file aborts the
// whole run.
bool RenderSongs(const std::vector<SongToRender>& songs)
{
    const std::string rendererComment = RendererComment();
    std::vector<Job> jobs;
    for (const SongToRender& song : songs) {
        Job job;
        job.song = &song;
        if (I_ReadFile(song.midiPath, job.midi, I_MAX_SONG_BYTES, I_Bound::WHOLE) != I_Read::OK) {
            std::fprintf(stderr, "taltrix_datagen: cannot read %s\n", song.midiPath.c_str());
            return false;
        }
        // The song's key comes from the fingerprint of the whole MIDI file, so any change to the
        // song triggers a new rendering.
        job.songComment = I_RenderingComment(I_SongFingerprint(job.midi.data(), job.midi.size()));
        // A song that is already up to date is never played again.
        if (!UpToDate(song.oggPath, job.songComment, rendererComment))
            jobs.push_back(std::move(job));
    }
    if (jobs.empty())
        return true;
    struct stat st {};
    // Songs are only skipped this late, after finding that at least one needs rendering. A missing
    // soundfont is not an error: the old renderings, if any, stay in place.
    if (stat(renderingSoundFont, &st) != 0) {
        std::fprintf(stderr, "taltrix_datagen: no %s (package musescore-general-soundfont): "
                             "the songs are left to live synthesis\n", renderingSoundFont);
        return true;
    }
    // Only warnings, info and debug messages are silenced, so errors still reach FluidSynth's
    // default log.
    for (int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, Quiet, nullptr);

    std::atomic<size_t> next = 0;
    // hardware_concurrency may return 0, which the clamp lifts to 1. With 8 cores and 5 jobs there
    // are 2 workers, and with one job there is 1. jobs is not empty at this point, so the upper
    // bound is at least 1.
    const size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, std::min<size_t>(2, jobs.size()));
    std::vector<std::thread> threads;
    // The count starts at 1 because the calling thread runs the remaining worker itself.
    for (size_t w = 1; w < workers; w++)
        threads.emplace_back(Work, std::ref(jobs), std::ref(next), std::cref(rendererComment));
    Work(jobs, next, rendererComment);
    for (std::thread& t : threads)
        t.join();

    // The first failed job stops the loop. Renderings already renamed before it stay in place.
    for (const Job& job : jobs) {
        if (!job.ok) {
            std::fprintf(stderr, "taltrix_datagen: cannot render %s\n", job.song->midiPath.c_str());
            return false;
        }
        // A rendering cut short would still carry the comments that make it look finished.
        const std::string part = job.song->oggPath + ".part";
        std::error_code ec;
        if (!WriteBytes(part, job.ogg))
            return false;
        // The old rendering is replaced only once the new one has been written in full.
        std::filesystem::rename(part, job.song->oggPath, ec);
        if (ec) {
            std::fprintf(stderr, "taltrix_datagen: cannot write %s: %s\n", job.song->oggPath.c_str(), ec.message().c_str());
            return false;
        }
    }
    return true;
}
