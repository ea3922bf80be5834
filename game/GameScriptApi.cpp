#include "game/GameScriptApi.h"

// Made by tolua++ from GameScriptApi.pkg at build time.
int tolua_GameScript_open(lua_State* L);

void RegisterGameScriptApi(lua_State* L) {
    if (L)
        tolua_GameScript_open(L);
}
