#!/usr/bin/env bash
# Game, kit and framework code reaches the world only through the component it works for: no file there calls the
# world's current instance itself.
# Usage: layering_test.sh SOURCE_DIR
cd "$1" || exit 2
if grep -rn --include='*.cpp' --include='*.h' 'World::Current()' src/games src/BexaBase src/Quibbo src/SceneKit; then
  echo "FAIL the lines above reach the world directly: go through the component's own members (Time, Instantiate, Find ...)"
  exit 1
fi
echo "ok   no game, kit or framework file calls World::Current()"
