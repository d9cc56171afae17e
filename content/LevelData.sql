-- Story content: levels and travel tiles, chapter tiles and achievement definitions.
CREATE TABLE Level (LevelID INTEGER PRIMARY KEY AUTOINCREMENT, Display TEXT, Name TEXT NOT NULL UNIQUE, description TEXT, iconName TEXT, InChapter INTEGER);
CREATE TABLE Chapter (iconName TEXT, ID INTEGER UNIQUE, Name TEXT NOT NULL UNIQUE, Display TEXT, Unlock INTEGER);
CREATE TABLE Achievements (ID INTEGER UNIQUE, Display TEXT, Name TEXT NOT NULL UNIQUE, Description TEXT, Type INTEGER, CoinReward INTEGER, PointReward INTEGER);
-- Achievement progress is keyed by position: later versions only append rows.

INSERT INTO Level (LevelID, Display, Name, description, iconName, InChapter) VALUES (1, '1-1 胜者为王', 'Level1_1', '学院陷落之后，月决定用自己的方式夺取星币。第一场真正的对决即将开始。', 'I_DiJieShiZhe', 1);
INSERT INTO Level (LevelID, Display, Name, description, iconName, InChapter) VALUES (2, '1-2 秩序之争', 'Level1_2', '耀无法认同月的做法，两人以一场决斗来证明谁才是对的。', 'The_Yue', 1);
INSERT INTO Level (LevelID, Display, Name, description, iconName, InChapter) VALUES (3, '1-3 伏击', 'Level1_3', '寻找导师的途中，两人遭到了埋伏。', 'I_ShuangRenCiKe', 1);
INSERT INTO Level (LevelID, Display, Name, description, iconName, InChapter) VALUES (4, '1-4 重逢', 'Level1_4', '导师艾琳终于出现，可敌人也随之而来。', 'II_DiaoLingFaShi', 1);
INSERT INTO Level (LevelID, Display, Name, description, iconName, InChapter) VALUES (5, '1-5 屏障', 'Level1_5', '导师用屏障挡住了黑暗魔法，学生们必须守住它。', 'Lv1_5_HeiAnFengBao', 1);
INSERT INTO Level (LevelID, Display, Name, description, iconName, InChapter) VALUES (6, '1-6 永恒之光', 'Level1_6', '以导师的身份迎战黑暗，掩护学生们离开城市。', 'V_HeiAnZhuJiao', 1);
INSERT INTO Level (LevelID, Display, Name, description, iconName, InChapter) VALUES (7, '2-1 逃亡的少女', 'Level2_1', '救下逃出火海的少女迅，并保护她活下来。', 'III_HuoYanWuNv', 2);
INSERT INTO Level (LevelID, Display, Name, description, iconName, InChapter) VALUES (8, '2-2 能量风暴', 'Level2_2', '一团狂暴的能量风暴挡住了去路。', 'Lv2_2_NengLiangFengBao', 2);
INSERT INTO Level (LevelID, Display, Name, description, iconName, InChapter) VALUES (9, '2-3 巡逻队', 'Level2_3', '烈焰城的巡逻队发现了他们。', 'II_DiaoLingFaShi', 2);
INSERT INTO Level (LevelID, Display, Name, description, iconName, InChapter) VALUES (10, '2-4 祭坛', 'Level2_4', '从沉睡的守卫身边偷走火焰核心。', 'Lv2_4_ShuiJiaoDeShouWei', 2);
INSERT INTO Level (LevelID, Display, Name, description, iconName, InChapter) VALUES (11, '2-5 火海', 'Level2_5', '不稳定的火焰核心点燃了整片战场。', 'III_HuoYanShenPanGuan', 2);
INSERT INTO Level (LevelID, Display, Name, description, iconName, InChapter) VALUES (12, '2-6 净化', 'Level2_6', '己方阵地燃起大火，迅每回合净化一处。', 'Lv2_6_FuChouLieYan', 2);
INSERT INTO Level (LevelID, Display, Name, description, iconName, InChapter) VALUES (13, '2-7 旅行商人', 'Level2_7', '与四处游历的商人奈西切磋一番。', 'The_Nancy', 2);
INSERT INTO Level (LevelID, Display, Name, description, iconName, InChapter) VALUES (14, '2-8 黑暗封印', 'Level2_8', '追兵带着黑暗封印而来，必须在封印完成前击败他们。', 'IV_AnYingLieShou', 2);
INSERT INTO Level (LevelID, Display, Name, description, iconName, InChapter) VALUES (15, '3-1 诅咒帮', 'Level3_1', '终于来到诅咒帮的地盘。', 'III_HuoYanWuNv', 3);
INSERT INTO Level (LevelID, Display, Name, description, iconName, InChapter) VALUES (16, '旅途 1-1', 'Dungeon1_1', '旅途的第一站。', 'I_FuZhouShangFan', 5);
INSERT INTO Level (LevelID, Display, Name, description, iconName, InChapter) VALUES (17, '旅途 1-2', 'Dungeon1_2', '旅途的第二站。', 'II_TanSuoZhe', 5);
INSERT INTO Level (LevelID, Display, Name, description, iconName, InChapter) VALUES (18, '旅途 2-1', 'Dungeon2_1', '旅途的第三站。', 'II_LaoXueJiu', 5);
INSERT INTO Level (LevelID, Display, Name, description, iconName, InChapter) VALUES (19, '旅途 2-2', 'Dungeon2_2', '旅途的第四站。', 'III_ShiKongZhanShi', 5);
INSERT INTO Level (LevelID, Display, Name, description, iconName, InChapter) VALUES (20, '旅途 3-1', 'Dungeon3_1', '旅途的第五站。', 'IV_LingHunShuFuZhe', 5);
INSERT INTO Level (LevelID, Display, Name, description, iconName, InChapter) VALUES (21, '旅途 3-2', 'Dungeon3_2', '旅途的第六站。', 'IV_CaiJueZhe', 5);
INSERT INTO Level (LevelID, Display, Name, description, iconName, InChapter) VALUES (22, '旅途 4-1', 'Dungeon4_1', '旅途的第七站。', 'V_SiWangZhiShen', 5);
INSERT INTO Level (LevelID, Display, Name, description, iconName, InChapter) VALUES (23, '旅途 4-2', 'Dungeon4_2', '旅途的终点。', 'V_YanMieZhiShen', 5);

INSERT INTO Chapter (iconName, ID, Name, Display, Unlock) VALUES ('chapter1', 1, 'Chapter1', '第一章 清耀城', 1);
INSERT INTO Chapter (iconName, ID, Name, Display, Unlock) VALUES ('chapter2', 2, 'Chapter2', '第二章 烈焰城', 0);
INSERT INTO Chapter (iconName, ID, Name, Display, Unlock) VALUES ('chapter3', 3, 'Chapter3', '第三章 诅咒帮', 0);
INSERT INTO Chapter (iconName, ID, Name, Display, Unlock) VALUES ('chapter4', 4, 'Chapter4', '第四章 未完待续', 0);
INSERT INTO Chapter (iconName, ID, Name, Display, Unlock) VALUES ('dungeon1', 5, 'Dungeon1', '旅途', 0);

INSERT INTO Achievements (ID, Display, Name, Description, Type, CoinReward, PointReward) VALUES (1, '坚韧 I', 'BeDamage_I', '己方随从累计受到100点随从伤害', 1, 50, 5);
INSERT INTO Achievements (ID, Display, Name, Description, Type, CoinReward, PointReward) VALUES (2, '坚韧 II', 'BeDamage_II', '己方随从累计受到500点随从伤害', 1, 100, 10);
INSERT INTO Achievements (ID, Display, Name, Description, Type, CoinReward, PointReward) VALUES (3, '坚韧 III', 'BeDamage_III', '己方随从累计受到2000点随从伤害', 1, 200, 20);
INSERT INTO Achievements (ID, Display, Name, Description, Type, CoinReward, PointReward) VALUES (4, '坚韧 IV', 'BeDamage_IV', '己方随从累计受到5000点随从伤害', 1, 500, 50);
INSERT INTO Achievements (ID, Display, Name, Description, Type, CoinReward, PointReward) VALUES (5, '破坏 I', 'Damage_I', '对敌方随从累计造成100点伤害', 1, 50, 5);
INSERT INTO Achievements (ID, Display, Name, Description, Type, CoinReward, PointReward) VALUES (6, '破坏 II', 'Damage_II', '对敌方随从累计造成500点伤害', 1, 100, 10);
INSERT INTO Achievements (ID, Display, Name, Description, Type, CoinReward, PointReward) VALUES (7, '破坏 III', 'Damage_III', '对敌方随从累计造成2000点伤害', 1, 200, 20);
INSERT INTO Achievements (ID, Display, Name, Description, Type, CoinReward, PointReward) VALUES (8, '破坏 IV', 'Damage_IV', '对敌方随从累计造成5000点伤害', 1, 500, 50);
INSERT INTO Achievements (ID, Display, Name, Description, Type, CoinReward, PointReward) VALUES (9, '猎手 I', 'Kill_I', '累计击杀50名敌方随从', 1, 50, 5);
INSERT INTO Achievements (ID, Display, Name, Description, Type, CoinReward, PointReward) VALUES (10, '猎手 II', 'Kill_II', '累计击杀100名敌方随从', 1, 100, 10);
INSERT INTO Achievements (ID, Display, Name, Description, Type, CoinReward, PointReward) VALUES (11, '猎手 III', 'Kill_III', '累计击杀200名敌方随从', 1, 200, 20);
INSERT INTO Achievements (ID, Display, Name, Description, Type, CoinReward, PointReward) VALUES (12, '猎手 IV', 'Kill_IV', '累计击杀500名敌方随从', 1, 500, 50);
INSERT INTO Achievements (ID, Display, Name, Description, Type, CoinReward, PointReward) VALUES (13, '收藏家 I', 'Collection_I', '累计获得10张随从卡', 3, 50, 5);
INSERT INTO Achievements (ID, Display, Name, Description, Type, CoinReward, PointReward) VALUES (14, '收藏家 II', 'Collection_II', '累计获得25张随从卡', 3, 100, 10);
INSERT INTO Achievements (ID, Display, Name, Description, Type, CoinReward, PointReward) VALUES (15, '收藏家 III', 'Collection_III', '累计获得50张随从卡', 3, 200, 20);
INSERT INTO Achievements (ID, Display, Name, Description, Type, CoinReward, PointReward) VALUES (16, '收藏家 IV', 'Collection_IV', '累计获得100张随从卡', 3, 500, 50);
INSERT INTO Achievements (ID, Display, Name, Description, Type, CoinReward, PointReward) VALUES (17, '英雄之心', 'Hero_I', '第一次获得英雄核心技能', 3, 100, 10);
INSERT INTO Achievements (ID, Display, Name, Description, Type, CoinReward, PointReward) VALUES (18, '急性子', 'JumpRead', '第一次跳过剧情', 4, 20, 2);
INSERT INTO Achievements (ID, Display, Name, Description, Type, CoinReward, PointReward) VALUES (19, '旅途的开始', 'TravelStart', '完成第一个剧情关卡', 4, 100, 10);
