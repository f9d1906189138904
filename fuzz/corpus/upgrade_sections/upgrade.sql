1.0.0.1
/* The upgrade script of the program's databases.                                      */
/*                                                                                      */
/* A database made by an earlier version of the program is brought to the structure    */
/* that sql/create/ builds for a new database. The script holds one section per        */
/* earlier release. A section starts with a one-line comment that names the release    */
/* it upgrades from: "v." and the major, minor and release numbers followed by ".1".   */
/* The upgrade runs every line after the header of the database's release up to the   */
/* end of the file, so the sections of all later releases follow in order.             */
/*                                                                                      */
/* Rules for a section (see also tests/core/database/DBUpgradeTest.cpp):               */
/*  - a change of sql/create/ raises the program's release number (CMakeLists.txt)     */
/*    and appends the section of the release being left, with the same objects         */
/*  - statements may meet objects that exist already: creating them again is a soft    */
/*    error, rows are written with "update or insert" or "where not exists"            */
/*  - new columns go to the end of their table, in sql/create/ as well                 */
/*  - a semicolon ends a statement wherever it stands: comments and literals hold     */
/*    none (ascii_char(59) stands for one in a literal)                                 */
/*  - the file ends with the last statement's line                                     */

/* v.1.0.0.1 : release 1.0.0 to 1.0.1, users, groups, privileges and folder access lists */
create generator USERS_GEN;
create generator USER_PRIVILEGES_GEN;

create table USERS (
  USER_ID ID primary key,
  USER_NAME varchar(16) not null,
  IS_GROUP smallint default 0 not null,
  DESCRIPTION varchar(128),
  USER_PWD varchar(160),
  constraint CHK_USERS_IS_GROUP check (IS_GROUP in (0, 1))
);
create unique index UX_USERS_NAME on USERS computed by (lower(USER_NAME));

create table USERS_GROUPS (
  USER_ID ID references USERS (USER_ID) on delete cascade,
  GROUP_ID ID references USERS (USER_ID) on delete cascade,
  constraint PK_USERS_GROUPS primary key (USER_ID, GROUP_ID)
);

create table PRIVILEGES_DCT (
  PRIVILEGE_ID ID primary key,
  PRIVILEGE_NAME varchar(64) not null,
  DESCRIPTION varchar(255),
  POSSIBLE_ACCESS integer not null,
  constraint UQ_PRIVILEGES_DCT_NAME unique (PRIVILEGE_NAME)
);

create table USER_PRIVILEGES (
  USER_PRIVILEGE_ID ID primary key,
  USER_ID ID references USERS (USER_ID) on delete cascade,
  PRIVILEGE_ID ID references PRIVILEGES_DCT (PRIVILEGE_ID) on delete cascade,
  ACCESS smallint not null,
  constraint UQ_USER_PRIVILEGES unique (USER_ID, PRIVILEGE_ID)
);

create table DOC_GROUPS_ACL (
  USER_ID ID,
  DOC_GROUP_ID ID,
  ACCESS smallint not null,
  constraint PK_DOC_GROUPS_ACL primary key (USER_ID, DOC_GROUP_ID)
);
create 