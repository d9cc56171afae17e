-- The player's initial progress and settings.
CREATE TABLE Decks (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, DeckSize INTEGER DEFAULT 24, Deckinfo TEXT, user_id INTEGER DEFAULT 41);
CREATE TABLE OwnMinors (cardID INTEGER NOT NULL UNIQUE, amount INTEGER);
CREATE TABLE Unlock (UnlockedID INTEGER, Type TEXT, UNIQUE (UnlockedID, Type));
CREATE TABLE Economy (count INTEGER, type TEXT NOT NULL UNIQUE);
CREATE TABLE AchieveData (ID INTEGER NOT NULL UNIQUE, Time TEXT, Data1 INTEGER, Data2 INTEGER, GetReward INTEGER);
CREATE TABLE BasicInformation (type TEXT PRIMARY KEY UNIQUE, value TEXT);
CREATE TABLE Setting (Key TEXT NOT NULL UNIQUE, Value TEXT);
CREATE TABLE AchieveType (ID INTEGER, Name TEXT);

INSERT INTO Economy (count, type) VALUES (200, 'coin');
INSERT INTO Economy (count, type) VALUES (0, 'exp');
INSERT INTO Economy (count, type) VALUES (1, 'level');
INSERT INTO Economy (count, type) VALUES (0, 'achievepoint');

INSERT INTO BasicInformation (type, value) VALUES ('first_login', '0');

INSERT INTO Setting (Key, Value) VALUES ('Music', '1');
INSERT INTO Setting (Key, Value) VALUES ('Volum', '1');
INSERT INTO Setting (Key, Value) VALUES ('Ratio', '1280*720');
INSERT INTO Setting (Key, Value) VALUES ('Chapter_Main', 'False');
INSERT INTO Setting (Key, Value) VALUES ('Chapter_Other', 'False');

-- The first level and chapter are open; the starting hero is 白 (41).
INSERT INTO Unlock (UnlockedID, Type) VALUES (1, 'Level');
INSERT INTO Unlock (UnlockedID, Type) VALUES (1, 'Chapter');
INSERT INTO Unlock (UnlockedID, Type) VALUES (41, 'User');

-- A starting collection and one ready deck built from it.
INSERT INTO OwnMinors (cardID, amount) VALUES (1, 3);
INSERT INTO OwnMinors (cardID, amount) VALUES (2, 2);
INSERT INTO OwnMinors (cardID, amount) VALUES (11, 2);
INSERT INTO OwnMinors (cardID, amount) VALUES (12, 2);
INSERT INTO OwnMinors (cardID, amount) VALUES (21, 3);
INSERT INTO OwnMinors (cardID, amount) VALUES (22, 2);
INSERT INTO OwnMinors (cardID, amount) VALUES (31, 2);
INSERT INTO OwnMinors (cardID, amount) VALUES (32, 2);
INSERT INTO OwnMinors (cardID, amount) VALUES (51, 2);
INSERT INTO OwnMinors (cardID, amount) VALUES (3, 1);
INSERT INTO OwnMinors (cardID, amount) VALUES (13, 1);
INSERT INTO OwnMinors (cardID, amount) VALUES (24, 1);
INSERT INTO OwnMinors (cardID, amount) VALUES (34, 1);
INSERT INTO OwnMinors (cardID, amount) VALUES (52, 1);
INSERT INTO OwnMinors (cardID, amount) VALUES (69, 2);
INSERT INTO OwnMinors (cardID, amount) VALUES (41, 1);

INSERT INTO Decks (ID, Name, DeckSize, Deckinfo, user_id) VALUES (1, '初始卡组', 24, '1:3+2:2+3:1+11:2+12:2+13:1+21:3+22:2+24:1+31:2+34:1+51:2+69:2+', 41);
