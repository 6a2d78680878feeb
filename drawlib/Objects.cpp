// Display objects: numbered recordings of library calls, kept as tokens in
// blocks of at least 32 words and replayed on demand.
//
// An object being replayed stays whole until its replay ends: deleting or
// re-recording it meanwhile takes it out of the table at once (later look-ups
// find the new one or none), and its tokens are released when the replay is
// over. An object that calls itself, directly or through others, is not
// replayed again inside its own replay.
#include "vdevice.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Number of hash chains. An object is filed under its number modulo this, so 1 and 4094 share a
// chain.
const int kBuckets = 4093;
const int kBlockWords = 32;

// One finished object. closeobj creates the entry, which owns the token blocks from first on;
// delobj frees both, or replay does if the deletion came during a replay.
struct ObjectEntry {
    int number;
    TokenBlock* first;
    ObjectEntry* next;
    int replaying;        // depth of replays running over its tokens
    bool deleted;         // taken out of the table during a replay
};

// Allocated by the first makeobj, so look-ups must cope with null before that.
ObjectEntry** g_table = nullptr;
int g_current = -1;       // object being recorded
// The last block of the chain that starts at vdevice.tokens; null until the first token of an
// object is recorded.
TokenBlock* g_block = nullptr;   // block being filled
int g_counter = 0;        // next number of genobj

void freeblocks(TokenBlock* b)
{
    // The link is read before its block is freed. A null chain, from an object with no tokens, is
    // fine.
    while (b) {
        TokenBlock* next = b->next;
        std::free(b->words);
        std::free(b);
        b = next;
    }
}

ObjectEntry* findobj(int n)
{
    if (!g_table || n < 0)
        return nullptr;
    for (ObjectEntry* e = g_table[n % kBuckets]; e; e = e->next)
        if (e->number == n)
            return e;
    return nullptr;
}

void replay(ObjectEntry* obj);

// Runs the tokens by calling the library functions again. callobj starts a replay only while no
// object is being recorded, so these calls act instead of being recorded anew. Each token is a
// code word followed by its operands, and lies wholly within one block.
void replaytokens(const TokenBlock* first)
{
    for (const TokenBlock* b = first; b; b = b->next) {
        const TokenWord* t = b->words;
        const TokenWord* end = b->words + b->used;
        while (t < end) {
            int code = t[0].i;
            // Words to advance, the code included. Codes without operands keep the 1; a wrong step
            // would make the next operand be read as a code.
            int step = 1;
            switch (code) {
            case 3:
                // The number is looked up now, not when it was recorded, so the object called is
                // the one filed under it at this moment.
                callobj(t[1].i);
                step = 2;
                break;
            case 6:
                vdevice.dev.clear();
                break;
            case 7:
                color(static_cast<short>(t[1].i));
                step = 2;
                break;
            case 8:
                draw(t[1].f, t[2].f, t[3].f);
                step = 4;
                break;
            case 10: {
                const char* text = reinterpret_cast<const char*>(&t[1]);
                int len = static_cast<int>(std::strlen(text));
                charstr(text);
                // One word for the code and len / 4 + 1 for the text with its terminator. "abc"
                // fills one word, giving step 2; "abcd" needs a second for the terminator, giving
                // step 3.
                step = 2 + len / 4;
                break;
            }
            case 12:
                font(static_cast<short>(t[1].i));
                step = 2;
                break;
            case 15: {
                Matrix m;
                for (int i = 0; i < 16; ++i)
                    m[i / 4][i % 4] = t[1 + i].f;
                // Replaces the top matrix and does not multiply into it; a pushmatrix token before
                // it is what preserves the old one.
                copymatrix(vdevice.matrix_top->m, m);
                step = 17;
                break;
            }
            case 16:
                mapcolor(static_cast<short>(t[1].i), static_cast<short>(t[2].i),
                         static_cast<short>(t[3].i), static_cast<short>(t[4].i));
                step = 5;
                break;
            case 17:
                move(t[1].f, t[2].f, t[3].f);
                step = 4;
                break;
            case 22: popattributes(); break;
            case 23: popmatrix(); break;
            case 24: popviewport(); break;
            case 25: pushattributes(); break;
            case 26: pushmatrix(); break;
            case 27: pushviewport(); break;
            case 33:
                viewport(static_cast<short>(t[1].i), static_cast<short>(t[2].i),
                         static_cast<short>(t[3].i), static_cast<short>(t[4].i));
                step = 5;
                break;
            case 34:
                backbuffer(t[1].i);
                step = 2;
                break;
            case 35:
                frontbuffer(t[1].i);
                step = 2;
                break;
            case 36: swapbuffers(); break;
            case 43: {
                int n = t[1].i;
                static float tv[256][4];
                for (int i = 0; i < n && i < 256; ++i) {
                    float p[4] = {t[2 + 3 * i].f, t[3 + 3 * i].f, t[4 + 3 * i].f, 1.0f};
                    // The vertices are recorded untransformed and go through the matrix in force
                    // at the replay, so the same object can be drawn in different places.
                    multvector(tv[i], p, vdevice.matrix_top->m);
                }
                vdevice.polyfill = polymode_current() != 0;
                dopoly(n, tv);
                // The current position becomes the first vertex, in world coordinates. An empty
                // polygon has none and leaves the position alone.
                if (n > 0) {
                    vdevice.world_pos[0] = t[2].f;
                    vdevice.world_pos[1] = t[3].f;
                    vdevice.world_pos[2] = t[4].f;
                    vdevice.world_pos[3] = 1.0f;
                }
                // The code, the count and three coordinates per vertex: a triangle takes 11 words.
                step = 2 + 3 * n;
                break;
            }
            case 44:
                // A rectangle stored as two opposite corners. The path runs along the first y, up
                // to the second, back, and closes at the starting corner.
                pmv2(t[1].f, t[2].f);
                pdr2(t[3].f, t[2].f);
                pdr2(t[3].f, t[4].f);
                pdr2(t[1].f, t[4].f);
                pdr2(t[1].f, t[2].f);
                pclos();
                step = 5;
                break;
            case 45:
                polymode(t[1].i);
                step = 2;
                break;
            case 46:
                charmove(t[1].f, t[2].f, t[3].f);
                step = 4;
                break;
            case 47:
                setlinestyle(static_cast<short>(t[1].i));
                step = 2;
                break;
            case 70:
                vdevice.dev.sync();
                break;
            default: {
                char buf[80];
                std::snprintf(buf, sizeof buf,
                              "drawlib: internal error in callobj (Token type %d used)", code);
                verror(buf);
            }
            }
            t += step;
        }
    }
}

// The count is raised before the first token runs, which makes callobj refuse the object inside
// its own replay and makes delobj leave the tokens in place. Whoever brings it back to zero frees
// an object deleted meanwhile, so obj must not be used after this call.
void replay(ObjectEntry* obj)
{
    ++obj->replaying;
    vsyncafter([&] { replaytokens(obj->first); });
    if (--obj->replaying == 0 && obj->deleted) {
        freeblocks(obj->first);
        std::free(obj);
    }
}

// Takes entry n out of its bucket; returns it, or null.
ObjectEntry* unlink(int n)
{
    if (!g_table || n < 0)
        return nullptr;
    // Points at the pointer that leads to the entry, be it the bucket head or the next field of
    // the entry before, so both are unlinked the same way.
    ObjectEntry** link = &g_table[n % kBuckets];
    for (ObjectEntry* e = *link; e; link = &e->next, e = e->next) {
        if (e->number == n) {
            *link = e->next;
            return e;
        }
    }
    return nullptr;
}

}  // namespace

// Reserves n consecutive words for one token in the object being recorded; the caller fills all of
// them, as replay reads them back by position. Blocks are never moved, so the pointer stays good
// until the object is freed.
TokenWord* newtokens(int n)
{
    // A token is never split over two blocks. With 28 words used, one of 3 still fits, while one
    // of 4 starts a new block. A polygon of 20 points needs 62 words and gets a block of that
    // size, after which the difference is negative and the next token opens another.
    if (!g_block || n >= kBlockWords - g_block->used) {
        TokenBlock* b = static_cast<TokenBlock*>(std::malloc(sizeof(TokenBlock)));
        int cap = n > kBlockWords ? n : kBlockWords;
        TokenWord* words = b ? static_cast<TokenWord*>(std::malloc(sizeof(TokenWord) * cap)) : nullptr;
        if (!words) {
            std::free(b);
            verror("newtokens: malloc returns NULL");
        }
        *b = TokenBlock{0, cap, words, nullptr};
        // The first block becomes the head that closeobj files; later ones are linked behind the
        // last.
        if (g_block)
            g_block->next = b;
        else
            vdevice.tokens = b;
        g_block = b;
    }
    TokenWord* at = g_block->words + g_block->used;
    g_block->used += n;
    return at;
}

void makeobj(int n)
{
    vcheckinit("makeobj: drawlib not initialised");
    if (!g_table) {
        g_table = static_cast<ObjectEntry**>(std::calloc(kBuckets, sizeof(ObjectEntry*)));
        if (!g_table)
            verror("makeobj: no memory for object table");
    }
    // An object left unfiled by a makeobj without closeobj is dropped.
    if (vdevice.inobject)
        freeblocks(vdevice.tokens);
    // The old object of this number goes now, not at closeobj, so the number finds nothing while
    // the new one is being recorded.
    delobj(n);
    g_current = n;
    vdevice.tokens = nullptr;
    g_block = nullptr;
    vdevice.inobject = true;
    // Keeps genobj ahead of numbers chosen by the caller: after makeobj(7) it gives 8 or more.
    if (n >= g_counter)
        g_counter = n + 1;
}

// Files the recording at the head of its chain and hands its blocks over to the entry. Clearing
// the token pointers afterwards matters, since the entry now owns them.
void closeobj()
{
    if (!vdevice.inobject)
        verror("closeobj: not in an object");
    vdevice.inobject = false;
    ObjectEntry* e = static_cast<ObjectEntry*>(vallocate(sizeof(ObjectEntry)));
    int b = g_current % kBuckets;
    *e = ObjectEntry{g_current, vdevice.tokens, g_table[b], 0, false};
    g_table[b] = e;
    g_current = -1;
    vdevice.tokens = nullptr;
    g_block = nullptr;
}

void callobj(int n)
{
    vcheckinit("callobj: drawlib not initialised");
    // While recording, only the call is noted, even for a number that does not exist yet.
    if (vdevice.inobject) {
        TokenWord* t = newtokens(2);
        t[0].i = 3;
        t[1].i = n;
        return;
    }
    ObjectEntry* e = findobj(n);
    // An unknown number is passed over silently, and an object already running is not entered
    // again, which ends cycles.
    if (!e || e->replaying > 0)
        return;
    replay(e);
}

void delobj(int n)
{
    ObjectEntry* e = unlink(n);
    if (!e)
        return;
    // Already out of the table, but its tokens are still being read; replay frees them when it
    // finishes.
    if (e->replaying > 0) {
        e->deleted = true;
        return;
    }
    freeblocks(e->first);
    std::free(e);
}

// Hands out a number without creating an object for it. Starting from 0, each call gives a higher
// one.
int genobj()
{
    return g_counter++;
}
