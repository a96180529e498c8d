#pragma once

namespace bonko {

inline namespace DataSystem {

namespace RaceModeDI {
int HighScore();
void SetHighScoreIfGreater(int newHighScore);
}

namespace FlappyBirdModeDI {
int HighScore();
void SetHighScoreIfGreater(int newHighScore);
}

}

inline namespace Thudley {

/// Whether the playground's rag doll is waiting to be revived.
namespace TortureModeDI {
bool IsDie();
void SetIsDie(bool active);
}

}

}
