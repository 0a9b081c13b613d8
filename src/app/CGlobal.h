#pragma once
// The base through which the system reaches its single objects. They are static objects, constructed
// when the program loads (in the order below, all in CGlobal.cpp), alive until it ends; their
// constructors only construct members, and the root layer's start-up calls their Init operations.
// Include the header of the object you use (screens/CGui.h, net/CClient.h, ...).

class CGui;
class CClient;
class CNetwork;
class CFunction;
class CGameUserData;
class CGameUserFriend;
class CGameStageTLMN;
class CGameStageXiTo;
class CGameStageCoTuong;
class CGameStageCoUp;
class CGameStageChan;
class CGameStageXocDia;
class CGameStageBinh;
class CGameStageSam;
class CGameStageLieng;
class CGameStageTaLa;
class CGameStageBaCay;
class CBanCoCoTuong;
class CBanCoCoUp;

class CGlobal {
public:
    static CFunction Function;
    static CGameUserData GameUserData;
    static CGameUserFriend GameUserFriend;
    // The two chess boards, before the stages that show them.
    static CBanCoCoTuong BanCoCoTuong;
    static CBanCoCoUp BanCoCoUp;
    static CNetwork Network;
    static CClient Client;
    static CGameStageTLMN GameStageTLMN;
    static CGameStageXiTo GameStageXiTo;
    static CGameStageCoTuong GameStageCoTuong;
    static CGameStageCoUp GameStageCoUp;
    static CGameStageChan GameStageChan;
    static CGameStageXocDia GameStageXocDia;
    static CGameStageBinh GameStageBinh;
    static CGameStageSam GameStageSam;
    static CGameStageLieng GameStageLieng;
    static CGameStageTaLa GameStageTaLa;
    static CGameStageBaCay GameStageBaCay;
    static CGui Gui;
};
