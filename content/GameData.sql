-- Bootstrap file: the data version and the start-up requests. "clientID" is written at every start.
-- The version's second character marks compatible player data.
CREATE TABLE BasicInformation (type TEXT PRIMARY KEY UNIQUE, value TEXT);

INSERT INTO BasicInformation (type, value) VALUES ('reset', '0');
INSERT INTO BasicInformation (type, value) VALUES ('update', '0');
INSERT INTO BasicInformation (type, value) VALUES ('version', 'v1.0.0');
