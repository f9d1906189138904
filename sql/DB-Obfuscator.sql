/* Anonymisation of a copy of a database: the program runs it on the copy     */
/* "<name>-Obfuscated.fdb" and logs to "<copy>.DB-OBFUS.log".                  */
/* Names of people and computers, passwords, the event log and outside codes  */
/* are replaced or removed. Subsystems that add personal or commercial data   */
/* add their statements here. Comments never hold a semicolon.                */

/* Program users: names become "user<id>", descriptions and passwords go */
update USERS set USER_NAME = 'user' || USER_ID, DESCRIPTION = null where USER_ID > 2;
update USERS set USER_PWD = null;

/* The event log names users and computers */
delete from LOG_MESSAGES;

/* Raw materials keep their ids, lose their names and outside codes */
update RAW_DICT set COMMENT = null, EXTERNAL_ID = null;
update RAW_DICT_LNG set RAW_NAME = 'Сырье ' || RAW_ID, RAW_NAME_RPT = 'Сырье ' || RAW_ID;
update RAW_DICT_RAW_LNG set RAW_SHORT_NAME = 'Сырье ' || RAW_ID, RAW_SHORT_NAME_RPT = 'Сырье ' || RAW_ID;

/* Recipes lose the supplier numbers and outside codes */
update RCPLIST set SUPP_NUMBER = null, EXTERNAL_ID = null;
