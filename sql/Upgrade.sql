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
create table FEED_PRG_GROUPS_ACL (
  USER_ID ID,
  FP_GROUP_ID ID,
  ACCESS smallint not null,
  constraint PK_FEED_PRG_GROUPS_ACL primary key (USER_ID, FP_GROUP_ID)
);
create table HOT_RAW_LISTS_ACL (
  USER_ID ID,
  HOT_RAW_LIST_ID ID,
  ACCESS smallint not null,
  constraint PK_HOT_RAW_LISTS_ACL primary key (USER_ID, HOT_RAW_LIST_ID)
);

/* The built-in members, kept as they are when the database has them */
insert into USERS (USER_ID, USER_NAME, IS_GROUP, DESCRIPTION)
  select 1, 'admin', 0, 'Администратор' from RDB$DATABASE
  where not exists (select 1 from USERS where USER_ID = 1);
insert into USERS (USER_ID, USER_NAME, IS_GROUP, DESCRIPTION)
  select 2, 'Администраторы', 1, 'Группа администраторов' from RDB$DATABASE
  where not exists (select 1 from USERS where USER_ID = 2);
set term ^ ;
execute block as
  declare variable v bigint;
begin
  if (gen_id(USERS_GEN, 0) < 2) then
    v = gen_id(USERS_GEN, 2 - gen_id(USERS_GEN, 0));
end^
set term ; ^

/* The privilege catalogue belongs to the program: its rows are written anew */
update or insert into PRIVILEGES_DCT values (1, 'program_settings', 'Настройки программы', 16457) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (2, 'db_administration', 'Администрирование БД', 16449) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (3, 'report_setting', 'Настройка отчетов', 16449) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (4, 'editable_external_id', 'Изменение внешних кодов', 16449) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (5, 'visibility_rcp_prices', 'Просмотр цен в рецептах', 16449) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (6, 'export_price_lists', 'Экспорт прайс-листов', 16449) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (7, 'export_raw_prices', 'Экспорт цен сырья', 16449) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (8, 'export_rcp_prices', 'Экспорт цен рецептов', 16449) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (9, 'export_clients', 'Экспорт клиентов', 16449) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (101, 'TfmSecurityMember', 'Пользователи и группы', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (102, 'TfmPriceList', 'Прайс-листы', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (103, 'TfmTechEditor', 'Технологические схемы', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (104, 'TfmTechViewEquipment', 'Технологическое оборудование', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (105, 'TfmVariatNutDct', 'Вариабельность питательности', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (106, 'TfmMixedFeedQltCertEditor', 'Анализы комбикормов и рационов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (107, 'TfmPremixQltCertEditor', 'Анализы премиксов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (108, 'TfmFeedPrgList', 'Кормовые программы', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (109, 'TfmRacionPrgList', 'Программы рационов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (110, 'TfmPremixPrgList', 'Программы премиксов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (111, 'TfmRcpListBrowser', 'Архив рецептов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (112, 'TfmRacionListBrowser', 'Архив рационов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (113, 'TfmPrmxListBrowser', 'Архив премиксов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (114, 'TfmConcListBrowser', 'Архив концентратов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (115, 'TfmRawDict', 'Справочник сырья', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (116, 'TfmRcpProdDict', 'Справочник продуктов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (117, 'TfmQltDict', 'Справочник показателей питательности', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (118, 'TfmAltQltGroupsDict', 'Альтернативные группы показателей', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (119, 'TfmClientsDct', 'Справочник клиентов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (120, 'TfmProdKindsDct', 'Виды продуктов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (121, 'TfmRawInputNorms', 'Нормы ввода сырья', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (122, 'TfmCurrencyDct', 'Справочник валют', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (123, 'TfmPackingTypesDct', 'Виды упаковки', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (124, 'TfmRcpProdTypesDct', 'Типы продукции', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (125, 'TfmLibMethods', 'Методы', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (126, 'TfmQMBookEditor', 'Книги формул', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (127, 'TfmRacionEQSysEditor', 'Системы уравнений рационов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (128, 'TfmFeedPrgTplDict', 'Шаблоны кормовых программ', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (129, 'TfmFermentAddMXDict', 'Матрицы ферментов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (130, 'TfmPhytaseTensorDict', 'Тензоры фитазы', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (131, 'TfmRacionProdDict', 'Продукты рационов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (132, 'TfmMeasureDct', 'Единицы измерения', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (133, 'TfmPrmxProdDict', 'Продукты премиксов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (134, 'TfmQMBooks', 'Список книг формул', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (135, 'TfmRacionEQSystems', 'Список систем уравнений', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (136, 'TfmBookBrowser', 'Книги', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (137, 'TfmBirdsGroupsBrowser', 'Группы птицы', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (138, 'TfmAnalysisByRcp', 'Анализы по рецепту', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (139, 'TfmCalcVariation', 'Расчет вариабельности', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (140, 'TfmSetUncertaintyQM', 'Неопределенность показателей', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (141, 'TfmTechDozatorFixRaw', 'Закрепление сырья за дозаторами', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (142, 'TfmRcpPercent', 'Проценты сырья в рецептах', 18505) matching (PRIVILEGE_ID);

/* The application object: list versions, the raw-loss flag, work tables, recipe statuses, equation systems */
create generator VER_RCPLIST_GEN;
create generator VER_CONCLIST_GEN;
create generator VER_RACIONLIST_GEN;
create generator VER_PREMIXLIST_GEN;
create generator VER_FEEDPRG_GEN;
create generator VER_PREMIX_GEN;
create generator VER_RACIONPRG_GEN;
create generator VER_RAW_DICT_GEN;
create generator VER_PROD_DICT_GEN;
create generator VER_QLT_DICT_GEN;
create generator VER_PRICE_LIST_GEN;

/* The raw-loss flag starts on, but only where this run creates it */
set term ^ ;
execute block as
begin
  if (not exists(select 1 from RDB$GENERATORS where RDB$GENERATOR_NAME = 'PCT_LOST_BY_RAW')) then
    rdb$set_context('USER_SESSION', 'UPGRADE_NEW_PCT_LOST_BY_RAW', 1);
end^
set term ; ^
create generator PCT_LOST_BY_RAW;
set term ^ ;
execute block as
  declare variable v bigint;
begin
  if (rdb$get_context('USER_SESSION', 'UPGRADE_NEW_PCT_LOST_BY_RAW') = '1') then
    v = gen_id(PCT_LOST_BY_RAW, 1 - gen_id(PCT_LOST_BY_RAW, 0));
end^
set term ; ^

create generator TTBL_ISSUE_GEN;
create table TTBL_IDLIST (
  ISSUE ID,
  DID ID
);
create index IX_TTBL_IDLIST_ISSUE on TTBL_IDLIST (ISSUE);
create table TTBL_ACC (
  ISSUE ID,
  ID ID,
  VAL double precision
);
create index IX_TTBL_ACC_ISSUE on TTBL_ACC (ISSUE);

create table RCP_STATUS_LIST (
  RSL_ID ID primary key,
  NAME varchar(64) not null
);
insert into RCP_STATUS_LIST select 0, 'В работе' from RDB$DATABASE
  where not exists (select 1 from RCP_STATUS_LIST where RSL_ID = 0);
insert into RCP_STATUS_LIST select 30, 'Утвержден' from RDB$DATABASE
  where not exists (select 1 from RCP_STATUS_LIST where RSL_ID = 30);
insert into RCP_STATUS_LIST select 40, 'В производстве' from RDB$DATABASE
  where not exists (select 1 from RCP_STATUS_LIST where RSL_ID = 40);
create view V_RCPSTATUSLIST (RSL_ID, NAME) as
  select RSL_ID, NAME from RCP_STATUS_LIST;

create table RACION_SCRIPT_EQ_SYS (
  RSES_ID ID primary key,
  RSES_NAME varchar(64) not null,
  COMMENT varchar(1000)
);
create view V_RACION_SCRIPT_EQ_SYS (RSES_ID, RSES_NAME, COMMENT) as
  select RSES_ID, RSES_NAME, COMMENT from RACION_SCRIPT_EQ_SYS;

/* The sign-in switch of a database that has none: off, with its integrity value */
update APP$VERSION set STATUS_SW = 0, DATE_GS = current_date where STATUS_SW is null and FSS_COUNT is null;
update APP$VERSION set FSS_COUNT = cast(hash('STATUS_SW=' || coalesce(cast(STATUS_SW as varchar(11)), '') ||
  ascii_char(59) || 'DATE_GS=' || coalesce(cast(cast(DATE_GS as date) as varchar(10)), '')) as varchar(64)) where FSS_COUNT is null;

/* v.1.0.1.1 : release 1.0.1 to 1.0.2, reference dictionaries: units of measure, animal kinds, nutrients */
/* and their groups, alternative groups, guaranteed lists, currencies, feed types and product kinds */

/* Reference dictionaries: units of measure with their conversion */
/* coefficients, animal kinds and the kinds of each user, nutrient groups */
/* and nutrients, alternative nutrient groups, guaranteed nutrient lists and */
/* currencies. */
/* Texts that users see are kept per language in <TABLE>_LNG tables. The */
/* views V_<TABLE> show them in the connection's data language, else in its */
/* default data language, else in the base language 1, and are writable: */
/* a text written through a view is stored for the data language. */

set term ^ ;
create function F_DATA_LANG_ID returns integer as
begin
  return coalesce(cast(rdb$get_context('USER_SESSION', 'DATA_LANG_ID') as integer), 1);
end^
create function F_DEFAULT_DATA_LANG_ID returns integer as
begin
  return coalesce(cast(rdb$get_context('USER_SESSION', 'DEFAULT_DATA_LANG_ID') as integer), 1);
end^
set term ; ^

/* Units of measure. MEASURE_TYPE: 0 unknown, 1 absolute (amounts), 2 */
/* relative (contents per mass). A coefficient k of (A, B) converts a value */
/* in A into B (value x k). Each pair is stored once, in one direction. */
create table MEA_DICT (
  MEASURE_ID ID primary key,
  MEASURE_TYPE smallint default 0 not null,
  ROUND_DIGITS smallint default 2 not null,
  GUID char(36),
  constraint CHK_MEA_DICT_TYPE check (MEASURE_TYPE in (0, 1, 2))
);
create table MEA_DICT_LNG (
  MEASURE_ID ID references MEA_DICT (MEASURE_ID) on delete cascade,
  LANG_ID ID,
  MEASURE_NAME varchar(64),
  MEASURE_NAME_RPT varchar(64),
  constraint PK_MEA_DICT_LNG primary key (MEASURE_ID, LANG_ID)
);
create view V_MEA_DICT (MEASURE_ID, MEASURE_NAME, MEASURE_NAME_RPT, MEASURE_TYPE, ROUND_DIGITS, GUID) as
  select m.MEASURE_ID, coalesce(l.MEASURE_NAME, d.MEASURE_NAME, b.MEASURE_NAME),
    coalesce(l.MEASURE_NAME_RPT, d.MEASURE_NAME_RPT, b.MEASURE_NAME_RPT), m.MEASURE_TYPE, m.ROUND_DIGITS, m.GUID
  from MEA_DICT m
  left join MEA_DICT_LNG l on l.MEASURE_ID = m.MEASURE_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join MEA_DICT_LNG d on d.MEASURE_ID = m.MEASURE_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join MEA_DICT_LNG b on b.MEASURE_ID = m.MEASURE_ID and b.LANG_ID = 1;
set term ^ ;
create trigger V_MEA_DICT_BI for V_MEA_DICT before insert as
begin
  insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID)
    values (new.MEASURE_ID, coalesce(new.MEASURE_TYPE, 0), coalesce(new.ROUND_DIGITS, 2), new.GUID);
  insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT)
    values (new.MEASURE_ID, F_DATA_LANG_ID(), new.MEASURE_NAME, new.MEASURE_NAME_RPT);
end^
create trigger V_MEA_DICT_BU for V_MEA_DICT before update as
begin
  update MEA_DICT set MEASURE_TYPE = new.MEASURE_TYPE, ROUND_DIGITS = new.ROUND_DIGITS,
    GUID = new.GUID where MEASURE_ID = old.MEASURE_ID;
  if (new.MEASURE_NAME is distinct from old.MEASURE_NAME or new.MEASURE_NAME_RPT is distinct from old.MEASURE_NAME_RPT) then
    update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT)
      values (old.MEASURE_ID, F_DATA_LANG_ID(), new.MEASURE_NAME, new.MEASURE_NAME_RPT) matching (MEASURE_ID, LANG_ID);
end^
create trigger V_MEA_DICT_BD for V_MEA_DICT before delete as
begin
  delete from MEA_DICT where MEASURE_ID = old.MEASURE_ID;
end^
set term ; ^

create table MEA_CONV_COEFFS (
  MEASURE_ID_FROM ID references MEA_DICT (MEASURE_ID) on delete cascade,
  MEASURE_ID_TO ID references MEA_DICT (MEASURE_ID) on delete cascade,
  CONV_COEFF double precision not null,
  constraint PK_MEA_CONV_COEFFS primary key (MEASURE_ID_FROM, MEASURE_ID_TO),
  constraint CHK_MEA_CONV_COEFFS_COEFF check (CONV_COEFF > 0),
  constraint CHK_MEA_CONV_COEFFS_PAIR check (MEASURE_ID_FROM <> MEASURE_ID_TO)
);
create unique index UX_MEA_CONV_COEFFS_PAIR on MEA_CONV_COEFFS
  computed by (minvalue(MEASURE_ID_FROM, MEASURE_ID_TO) || '-' || maxvalue(MEASURE_ID_FROM, MEASURE_ID_TO));
create table MEA_TYPE_CONV_COEFFS (
  MEASURE_ID_FROM ID references MEA_DICT (MEASURE_ID) on delete cascade,
  MEASURE_ID_TO ID references MEA_DICT (MEASURE_ID) on delete cascade,
  CONV_COEFF double precision not null,
  constraint PK_MEA_TYPE_CONV_COEFFS primary key (MEASURE_ID_FROM, MEASURE_ID_TO),
  constraint CHK_MEA_TYPE_CONV_COEFFS_COEFF check (CONV_COEFF > 0),
  constraint CHK_MEA_TYPE_CONV_COEFFS_PAIR check (MEASURE_ID_FROM <> MEASURE_ID_TO)
);

/* Animal kinds: one tree below kind 1. ECONOMIC_TPL holds the economic */
/* worksheet template of the kinds that have one (24, 25, 3 and 4). */
create table BEAST (
  BST_ID ID primary key,
  PARENT INT_WNULL,
  SEQUENCE_ID INT_WNULL,
  LONG_NAME varchar(255),
  GUID char(36),
  ECONOMIC_TPL blob sub_type binary
);
create table BEAST_LNG (
  BST_ID ID references BEAST (BST_ID) on delete cascade,
  LANG_ID ID,
  NAME varchar(100),
  constraint PK_BEAST_LNG primary key (BST_ID, LANG_ID)
);
create view V_BEAST (BST_ID, PARENT, SEQUENCE_ID, NAME, LONG_NAME, GUID, ECONOMIC_TPL) as
  select k.BST_ID, k.PARENT, k.SEQUENCE_ID, coalesce(l.NAME, d.NAME, b.NAME), k.LONG_NAME, k.GUID, k.ECONOMIC_TPL
  from BEAST k
  left join BEAST_LNG l on l.BST_ID = k.BST_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join BEAST_LNG d on d.BST_ID = k.BST_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join BEAST_LNG b on b.BST_ID = k.BST_ID and b.LANG_ID = 1;
set term ^ ;
create trigger V_BEAST_BI for V_BEAST before insert as
begin
  insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID, ECONOMIC_TPL)
    values (new.BST_ID, new.PARENT, new.SEQUENCE_ID, new.LONG_NAME, new.GUID, new.ECONOMIC_TPL);
  insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (new.BST_ID, F_DATA_LANG_ID(), new.NAME);
end^
create trigger V_BEAST_BU for V_BEAST before update as
begin
  update BEAST set PARENT = new.PARENT, SEQUENCE_ID = new.SEQUENCE_ID, LONG_NAME = new.LONG_NAME,
    GUID = new.GUID, ECONOMIC_TPL = new.ECONOMIC_TPL where BST_ID = old.BST_ID;
  if (new.NAME is distinct from old.NAME) then
    update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (old.BST_ID, F_DATA_LANG_ID(), new.NAME)
      matching (BST_ID, LANG_ID);
end^
create trigger V_BEAST_BD for V_BEAST before delete as
begin
  delete from BEAST where BST_ID = old.BST_ID;
end^

/* The tree below a kind, each kind before its children, children in their */
/* order. LVL is the depth of the kind asked for, and a broken tree cannot make */
/* the recursion run away. */
create procedure SP_SEL_BEAST_GROUPS (ROOT_ID integer, LVL integer)
returns (BST_ID integer, PARENT integer, SEQUENCE_ID integer, NAME varchar(100))
as
declare variable CHILD_ID integer;
begin
  for select BST_ID, PARENT, SEQUENCE_ID, NAME from V_BEAST where BST_ID = :ROOT_ID
    into :BST_ID, :PARENT, :SEQUENCE_ID, :NAME do
    suspend;
  if (LVL < 100) then
    for select BST_ID from BEAST where PARENT = :ROOT_ID and BST_ID <> :ROOT_ID order by SEQUENCE_ID, BST_ID
      into :CHILD_ID do
      for select BST_ID, PARENT, SEQUENCE_ID, NAME from SP_SEL_BEAST_GROUPS(:CHILD_ID, :LVL + 1)
        into :BST_ID, :PARENT, :SEQUENCE_ID, :NAME do
        suspend;
end^
set term ; ^

/* The animal kinds assigned to each program user or group. */
create table USER_BEASTS (
  USER_ID ID references USERS (USER_ID) on delete cascade,
  BST_ID ID references BEAST (BST_ID) on delete cascade,
  constraint PK_USER_BEASTS primary key (USER_ID, BST_ID)
);

/* Nutrient groups: one tree below group 1. */
create table QLT_GROUPS (
  QLT_GROUP_ID ID primary key,
  PARENT INT_WNULL,
  SEQUENCE_ID INT_WNULL,
  GUID char(36)
);
create table QLT_GROUPS_LNG (
  QLT_GROUP_ID ID references QLT_GROUPS (QLT_GROUP_ID) on delete cascade,
  LANG_ID ID,
  QLT_GROUP_NAME varchar(100),
  constraint PK_QLT_GROUPS_LNG primary key (QLT_GROUP_ID, LANG_ID)
);
create view V_QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, QLT_GROUP_NAME, GUID) as
  select g.QLT_GROUP_ID, g.PARENT, g.SEQUENCE_ID, coalesce(l.QLT_GROUP_NAME, d.QLT_GROUP_NAME, b.QLT_GROUP_NAME), g.GUID
  from QLT_GROUPS g
  left join QLT_GROUPS_LNG l on l.QLT_GROUP_ID = g.QLT_GROUP_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join QLT_GROUPS_LNG d on d.QLT_GROUP_ID = g.QLT_GROUP_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join QLT_GROUPS_LNG b on b.QLT_GROUP_ID = g.QLT_GROUP_ID and b.LANG_ID = 1;
set term ^ ;
create trigger V_QLT_GROUPS_BI for V_QLT_GROUPS before insert as
begin
  insert into QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, GUID)
    values (new.QLT_GROUP_ID, new.PARENT, new.SEQUENCE_ID, new.GUID);
  insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME)
    values (new.QLT_GROUP_ID, F_DATA_LANG_ID(), new.QLT_GROUP_NAME);
end^
create trigger V_QLT_GROUPS_BU for V_QLT_GROUPS before update as
begin
  update QLT_GROUPS set PARENT = new.PARENT, SEQUENCE_ID = new.SEQUENCE_ID,
    GUID = new.GUID where QLT_GROUP_ID = old.QLT_GROUP_ID;
  if (new.QLT_GROUP_NAME is distinct from old.QLT_GROUP_NAME) then
    update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME)
      values (old.QLT_GROUP_ID, F_DATA_LANG_ID(), new.QLT_GROUP_NAME) matching (QLT_GROUP_ID, LANG_ID);
end^
create trigger V_QLT_GROUPS_BD for V_QLT_GROUPS before delete as
begin
  delete from QLT_GROUPS where QLT_GROUP_ID = old.QLT_GROUP_ID;
end^
create procedure SP_SEL_QLT_GROUPS (ROOT_ID integer, LVL integer)
returns (QLT_GROUP_ID integer, PARENT integer, SEQUENCE_ID integer, QLT_GROUP_NAME varchar(100))
as
declare variable CHILD_ID integer;
begin
  for select QLT_GROUP_ID, PARENT, SEQUENCE_ID, QLT_GROUP_NAME from V_QLT_GROUPS where QLT_GROUP_ID = :ROOT_ID
    into :QLT_GROUP_ID, :PARENT, :SEQUENCE_ID, :QLT_GROUP_NAME do
    suspend;
  if (LVL < 100) then
    for select QLT_GROUP_ID from QLT_GROUPS where PARENT = :ROOT_ID and QLT_GROUP_ID <> :ROOT_ID
      order by SEQUENCE_ID, QLT_GROUP_ID
      into :CHILD_ID do
      for select QLT_GROUP_ID, PARENT, SEQUENCE_ID, QLT_GROUP_NAME from SP_SEL_QLT_GROUPS(:CHILD_ID, :LVL + 1)
        into :QLT_GROUP_ID, :PARENT, :SEQUENCE_ID, :QLT_GROUP_NAME do
        suspend;
end^
set term ; ^

/* Nutrients (quality indicators). Every value of a nutrient is stored in */
/* its base unit MEASURE_ID, while RACION_MEASURE_ID and PREMIX_MEASURE_ID are the */
/* units of rations and premixes (0 or null: the base unit). A name is */
/* unique within its language. */
create table QLT_DICT (
  QLT_ID ID primary key,
  MEASURE_ID ID references MEA_DICT (MEASURE_ID),
  QLT_GROUP_ID INT_WNULL references QLT_GROUPS (QLT_GROUP_ID),
  SEQUENCE_ID INT_WNULL,
  EXTERNAL_ID varchar(64),
  IS_TRACE_ELEMENT smallint default 0 not null,
  ROUND_DIGITS_MF smallint default 2 not null,
  ROUND_DIGITS_RACION smallint default 2 not null,
  ROUND_DIGITS_PRMX smallint default 2 not null,
  RACION_MEASURE_ID INT_WNULL,
  PREMIX_MEASURE_ID INT_WNULL,
  GUID char(36)
);
create table QLT_DICT_LNG (
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  LANG_ID ID,
  QLT_NAME varchar(150),
  QLT_SHORT_NAME varchar(64),
  QLT_NAME_RPT varchar(150),
  QLT_SHORT_NAME_RPT varchar(64),
  constraint PK_QLT_DICT_LNG primary key (QLT_ID, LANG_ID)
);
create unique index UX_QLT_DICT_LNG_NAME on QLT_DICT_LNG (LANG_ID, QLT_NAME);
create view V_QLT_DICT (QLT_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT, MEASURE_ID, EXTERNAL_ID,
    QLT_GROUP_ID, SEQUENCE_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX,
    RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) as
  select q.QLT_ID, coalesce(l.QLT_NAME, d.QLT_NAME, b.QLT_NAME), coalesce(l.QLT_SHORT_NAME, d.QLT_SHORT_NAME, b.QLT_SHORT_NAME),
    coalesce(l.QLT_NAME_RPT, d.QLT_NAME_RPT, b.QLT_NAME_RPT), coalesce(l.QLT_SHORT_NAME_RPT, d.QLT_SHORT_NAME_RPT, b.QLT_SHORT_NAME_RPT),
    q.MEASURE_ID, q.EXTERNAL_ID, q.QLT_GROUP_ID, q.SEQUENCE_ID, q.IS_TRACE_ELEMENT, q.ROUND_DIGITS_MF,
    q.ROUND_DIGITS_RACION, q.ROUND_DIGITS_PRMX, q.RACION_MEASURE_ID, q.PREMIX_MEASURE_ID, q.GUID
  from QLT_DICT q
  left join QLT_DICT_LNG l on l.QLT_ID = q.QLT_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join QLT_DICT_LNG d on d.QLT_ID = q.QLT_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join QLT_DICT_LNG b on b.QLT_ID = q.QLT_ID and b.LANG_ID = 1;
set term ^ ;
create trigger V_QLT_DICT_BI for V_QLT_DICT before insert as
begin
  insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF,
      ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID)
    values (new.QLT_ID, new.MEASURE_ID, new.QLT_GROUP_ID, new.SEQUENCE_ID, new.EXTERNAL_ID,
      coalesce(new.IS_TRACE_ELEMENT, 0), coalesce(new.ROUND_DIGITS_MF, 2), coalesce(new.ROUND_DIGITS_RACION, 2),
      coalesce(new.ROUND_DIGITS_PRMX, 2), new.RACION_MEASURE_ID, new.PREMIX_MEASURE_ID, new.GUID);
  insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT)
    values (new.QLT_ID, F_DATA_LANG_ID(), new.QLT_NAME, new.QLT_SHORT_NAME, new.QLT_NAME_RPT, new.QLT_SHORT_NAME_RPT);
end^
create trigger V_QLT_DICT_BU for V_QLT_DICT before update as
begin
  update QLT_DICT set MEASURE_ID = new.MEASURE_ID, QLT_GROUP_ID = new.QLT_GROUP_ID,
    SEQUENCE_ID = new.SEQUENCE_ID, EXTERNAL_ID = new.EXTERNAL_ID, IS_TRACE_ELEMENT = coalesce(new.IS_TRACE_ELEMENT, 0),
    ROUND_DIGITS_MF = coalesce(new.ROUND_DIGITS_MF, 2), ROUND_DIGITS_RACION = coalesce(new.ROUND_DIGITS_RACION, 2),
    ROUND_DIGITS_PRMX = coalesce(new.ROUND_DIGITS_PRMX, 2), RACION_MEASURE_ID = new.RACION_MEASURE_ID,
    PREMIX_MEASURE_ID = new.PREMIX_MEASURE_ID, GUID = new.GUID
    where QLT_ID = old.QLT_ID;
  if (new.QLT_NAME is distinct from old.QLT_NAME or new.QLT_SHORT_NAME is distinct from old.QLT_SHORT_NAME or
      new.QLT_NAME_RPT is distinct from old.QLT_NAME_RPT or new.QLT_SHORT_NAME_RPT is distinct from old.QLT_SHORT_NAME_RPT) then
    update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT)
      values (old.QLT_ID, F_DATA_LANG_ID(), new.QLT_NAME, new.QLT_SHORT_NAME, new.QLT_NAME_RPT, new.QLT_SHORT_NAME_RPT)
      matching (QLT_ID, LANG_ID);
end^
create trigger V_QLT_DICT_BD for V_QLT_DICT before delete as
begin
  delete from QLT_DICT where QLT_ID = old.QLT_ID;
end^
set term ; ^

/* The animal kinds a nutrient applies to (none: every kind). */
create table QLT_BEAST (
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  BST_ID ID references BEAST (BST_ID) on delete cascade,
  constraint PK_QLT_BEAST primary key (QLT_ID, BST_ID)
);

/* Alternative nutrient groups: named sets of nutrients, filed in a tree of */
/* folders below folder 1. Set names are unique. */
create table ALT_QLT_GROUPS_TREE (
  AQGT_ID ID primary key,
  AQGT_PARENT_ID INT_WNULL,
  AQGT_NAME varchar(150) not null
);
create view V_ALT_QLT_GROUPS_TREE (AQGT_ID, AQGT_PARENT_ID, AQGT_NAME) as
  select AQGT_ID, AQGT_PARENT_ID, AQGT_NAME from ALT_QLT_GROUPS_TREE;
create table ALT_QLT_GROUPS_DCT (
  AQG_ID ID primary key,
  AQGT_ID INT_WNULL,
  AQG_NAME varchar(150) not null,
  constraint UQ_ALT_QLT_GROUPS_DCT_NAME unique (AQG_NAME)
);
create view V_ALT_QLT_GROUPS_DCT (AQG_ID, AQGT_ID, AQG_NAME) as
  select AQG_ID, AQGT_ID, AQG_NAME from ALT_QLT_GROUPS_DCT;
create table ALT_QLT_GROUPS_DCT_ITEMS (
  AQG_ID ID references ALT_QLT_GROUPS_DCT (AQG_ID) on delete cascade,
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  constraint PK_ALT_QLT_GROUPS_DCT_ITEMS primary key (AQG_ID, QLT_ID)
);

/* Guaranteed nutrient lists of products: IS_ADDITIONAL_QLT 0 for the */
/* guaranteed part, 1 for the additional part. */
create table GUARANTED_QLT_GROUPS (
  GQG_ID ID primary key,
  GQG_NAME varchar(150) not null
);
create table GUARANTED_QLT_LIST (
  GQG_ID ID references GUARANTED_QLT_GROUPS (GQG_ID) on delete cascade,
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  IS_ADDITIONAL_QLT smallint default 0 not null,
  constraint PK_GUARANTED_QLT_LIST primary key (GQG_ID, QLT_ID),
  constraint CHK_GUARANTED_QLT_LIST_ADD check (IS_ADDITIONAL_QLT in (0, 1))
);

/* Currencies: EXCHANGE_RATE is the value of one unit in the primary */
/* currency 1. */
create table CURRENCY_DCT (
  CURRENCY_ID ID primary key,
  CURRENCY_NAME varchar(64) not null,
  CURRENCY_SHORT_NAME varchar(16),
  EXCHANGE_RATE double precision default 1 not null,
  constraint CHK_CURRENCY_DCT_RATE check (EXCHANGE_RATE > 0)
);

/* The rows the program relies on (units, animal kinds, nutrient groups and */
/* nutrients with the fixed roles, currency 1) and the nutrients of the demo */
/* data set, with Russian (language 1) and English (language 2) texts. */
/* Written with "update or insert", so that the upgrade can run them again. */

/* Units of measure. Unit 5 is the international-unit counterpart of g/t: */
/* 1 thousand IU per kg = 1 million IU per tonne = 1 IU per gram, so that a */
/* value in unit 5 or 6 times 1e-6 is the activity of a carrier, and one kg of */
/* a ration brings the value in thousand IU. */
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (1, 2, 2, '7bda1b80-99ec-5a0d-84af-1d2b5bd45679') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (2, 2, 1, '033e03a6-0c16-565f-893b-1c14375aa53c') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (3, 2, 2, '20f75b62-02cc-54bb-b781-c217a45afd7b') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (4, 2, 2, '048102a0-7582-576f-bec7-6271d22a6e74') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (5, 2, 2, '9858bdec-6394-518d-bf4f-46537292b613') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (6, 2, 2, 'cb9f19c9-2e20-54f9-b86e-d4f05bf0950e') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (7, 2, 1, '627e2001-8a33-5eab-9f16-2a8dcedbfe92') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (8, 2, 2, '2cc3fee2-65a6-5abf-8528-e7589d30b377') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (9, 2, 0, '5ca46b88-b6a8-56b2-94b7-bcd87f3fa3dc') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (10, 2, 1, '2641f1db-0ee2-58fb-b2b7-9e330f6da04a') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (11, 2, 2, 'f1a54a9a-0b4d-541a-846e-3cfc6a521d6a') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (12, 2, 1, '7068c35d-62de-5238-8794-b384d36d05dd') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (13, 2, 2, 'e6110b0d-9f24-5ed8-9c5d-4688b89200f2') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (14, 1, 2, 'ed344316-d338-5c2b-9b33-39e687b5f8bb') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (15, 1, 1, '0882b751-b0b5-584d-9969-963c3cbcdf02') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (16, 2, 2, 'e887b686-1ccd-5ae8-ae5d-8812dd16788b') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (17, 2, 0, 'ee8ded0b-8096-5432-94d3-37d3279a5db7') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (18, 1, 1, '466fcb88-bf6f-58c6-9040-c92609434fbc') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (19, 1, 2, '42ebed20-f372-5eb9-9f33-419412d1ccd2') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (20, 2, 2, 'e80aa58f-7790-5860-9092-ac048bfdc1f1') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (21, 1, 2, '0416318e-9240-5ef3-a46a-431eb160fa32') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (22, 2, 2, '422b404a-887a-5e88-947a-02addf6041be') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (23, 1, 0, 'cd2c0865-50af-5586-b8e4-702c5d75b4e0') matching (MEASURE_ID);
update or insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (26, 2, 0, '30298555-9de7-51b5-8ac7-4e4d51478ee0') matching (MEASURE_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (1, 1, 'к.ед./100 кг', 'к.ед./100 кг') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (1, 2, 'FU/100 kg', 'FU/100 kg') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (2, 1, 'ккал/100 г', 'ккал/100 г') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (2, 2, 'kcal/100 g', 'kcal/100 g') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (3, 1, 'МДж/кг', 'МДж/кг') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (3, 2, 'MJ/kg', 'MJ/kg') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (4, 1, '%', '%') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (4, 2, '%', '%') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (5, 1, 'тыс. МЕ/кг', 'тыс. МЕ/кг') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (5, 2, 'thous. IU/kg', 'thous. IU/kg') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (6, 1, 'мг/кг', 'мг/кг') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (6, 2, 'mg/kg', 'mg/kg') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (7, 1, 'мэкв/кг', 'мэкв/кг') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (7, 2, 'meq/kg', 'meq/kg') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (8, 1, 'мэкв/100 г', 'мэкв/100 г') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (8, 2, 'meq/100 g', 'meq/100 g') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (9, 1, 'ккал/кг', 'ккал/кг') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (9, 2, 'kcal/kg', 'kcal/kg') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (10, 1, 'г/кг СВ', 'г/кг СВ') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (10, 2, 'g/kg DM', 'g/kg DM') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (11, 1, 'ЭКЕ/кг', 'ЭКЕ/кг') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (11, 2, 'EFU/kg', 'EFU/kg') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (12, 1, 'г/кг', 'г/кг') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (12, 2, 'g/kg', 'g/kg') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (13, 1, 'ед.', 'ед.') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (13, 2, 'units', 'units') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (14, 1, 'кг', 'кг') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (14, 2, 'kg', 'kg') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (15, 1, 'г', 'г') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (15, 2, 'g', 'g') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (16, 1, 'млн МЕ/т', 'млн МЕ/т') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (16, 2, 'mln IU/t', 'mln IU/t') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (17, 1, 'МЕ/кг', 'МЕ/кг') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (17, 2, 'IU/kg', 'IU/kg') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (18, 1, 'мг', 'мг') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (18, 2, 'mg', 'mg') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (19, 1, 'тыс. МЕ', 'тыс. МЕ') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (19, 2, 'thous. IU', 'thous. IU') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (20, 1, 'г/т', 'г/т') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (20, 2, 'g/t', 'g/t') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (21, 1, 'МДж', 'МДж') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (21, 2, 'MJ', 'MJ') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (22, 1, 'отн. ед.', 'отн. ед.') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (22, 2, 'ratio', 'ratio') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (23, 1, 'ккал', 'ккал') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (23, 2, 'kcal', 'kcal') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (26, 1, 'FTU/кг', 'FTU/кг') matching (MEASURE_ID, LANG_ID);
update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT) values (26, 2, 'FTU/kg', 'FTU/kg') matching (MEASURE_ID, LANG_ID);
/* Coefficients within a family of units, and from contents to amounts (a content times kg). */
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (2, 3, 0.041868) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (2, 9, 10) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (3, 9, 238.845896627496) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (3, 11, 0.1) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (2, 11, 0.0041868) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (9, 11, 0.00041868) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (4, 12, 10) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (4, 6, 10000) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (4, 20, 10000) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (12, 6, 1000) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (12, 20, 1000) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (6, 20, 1) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (5, 16, 1) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (5, 17, 1000) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (16, 17, 1000) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (7, 8, 0.1) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (14, 15, 1000) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (14, 18, 1000000) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (15, 18, 1000) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_TYPE_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (4, 14, 0.01) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_TYPE_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (12, 15, 1) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_TYPE_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (6, 18, 1) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_TYPE_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (20, 18, 1) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_TYPE_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (5, 19, 1) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_TYPE_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (16, 19, 1) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_TYPE_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (17, 19, 0.001) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_TYPE_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (3, 21, 1) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_TYPE_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (9, 23, 1) matching (MEASURE_ID_FROM, MEASURE_ID_TO);
update or insert into MEA_TYPE_CONV_COEFFS (MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF) values (2, 23, 10) matching (MEASURE_ID_FROM, MEASURE_ID_TO);

/* Animal kinds. */
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (1, null, 1, 'Все виды животных', '7ed166b3-0bb4-5c10-bcc2-9d01cf33ac3f') matching (BST_ID);
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (2, 1, 1, 'Сельскохозяйственная птица', '573f6d2b-4ff8-5522-8ca4-048dbf90c2a7') matching (BST_ID);
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (24, 2, 1, 'Куры-несушки', 'd46a3f71-e23d-5eb4-809c-e2925c009678') matching (BST_ID);
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (25, 2, 2, 'Цыплята-бройлеры', '0d64c01c-b81c-57e8-8625-d229c30a4a5f') matching (BST_ID);
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (3, 1, 2, 'Свиньи', '4d4d7fe2-0935-502c-89f1-201fdfc00fe6') matching (BST_ID);
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (4, 1, 3, 'Крупный рогатый скот', 'da7b23ea-e4fe-579b-8ad1-140aae69fee7') matching (BST_ID);
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (11, 4, 1, 'Коровы', '9432448c-22b6-5f84-b027-253c735d57ed') matching (BST_ID);
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (12, 11, 1, 'Коровы со сроком стельности более 220 дней', 'dfac1e41-1246-5a27-87ec-16f778fbfca0') matching (BST_ID);
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (13, 11, 2, 'Коровы сухостойные', '98227e63-f63d-5181-88e2-6ae0cfff4488') matching (BST_ID);
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (14, 11, 3, 'Коровы дойные с суточным приростом массы', 'f8180aee-da68-54ad-b361-79b251975c6b') matching (BST_ID);
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (15, 11, 4, 'Коровы дойные', '2030591c-32a2-5d6b-b7ef-6ec9ad371e1d') matching (BST_ID);
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (16, 4, 2, 'Телята', '3eb4e910-b07e-5abc-b7dc-0174ff804389') matching (BST_ID);
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (17, 4, 3, 'Бычки', '06b61c23-e28f-5eb7-b70f-282af56b83ee') matching (BST_ID);
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (18, 4, 4, 'Тёлки', 'b30339d0-bb57-575b-829e-d7688709e0cd') matching (BST_ID);
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (29, 4, 5, 'Нетели', '6f6a3639-636a-573e-b1de-2b60915674c3') matching (BST_ID);
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (5, 1, 4, 'Овцы', 'd43deabc-6e37-5286-b5f3-7d78e9fbc212') matching (BST_ID);
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (6, 1, 5, 'Лошади', 'e79a7def-863e-53d9-b9b4-138e204e9d65') matching (BST_ID);
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (7, 1, 6, 'Рыба', '7f769c17-c7b3-5234-9fe0-2813d33660d7') matching (BST_ID);
update or insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID) values (8, 1, 7, 'Кролики', 'c8a6f0dc-1ff2-5dbc-a7e4-516350af7730') matching (BST_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (1, 1, 'Все виды животных') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (1, 2, 'All animal kinds') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (2, 1, 'Птица') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (2, 2, 'Poultry') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (24, 1, 'Куры-несушки') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (24, 2, 'Laying hens') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (25, 1, 'Бройлеры') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (25, 2, 'Broilers') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (3, 1, 'Свиньи') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (3, 2, 'Pigs') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (4, 1, 'КРС') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (4, 2, 'Cattle') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (11, 1, 'Коровы') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (11, 2, 'Cows') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (12, 1, 'Коровы глубокостельные') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (12, 2, 'Cows in late pregnancy') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (13, 1, 'Коровы сухостойные') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (13, 2, 'Dry cows') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (14, 1, 'Коровы дойные с приростом') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (14, 2, 'Lactating cows gaining weight') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (15, 1, 'Коровы дойные') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (15, 2, 'Lactating cows') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (16, 1, 'Телята') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (16, 2, 'Calves') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (17, 1, 'Бычки') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (17, 2, 'Young bulls') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (18, 1, 'Тёлки') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (18, 2, 'Heifers') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (29, 1, 'Нетели') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (29, 2, 'In-calf heifers') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (5, 1, 'Овцы') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (5, 2, 'Sheep') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (6, 1, 'Лошади') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (6, 2, 'Horses') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (7, 1, 'Рыба') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (7, 2, 'Fish') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (8, 1, 'Кролики') matching (BST_ID, LANG_ID);
update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (8, 2, 'Rabbits') matching (BST_ID, LANG_ID);

/* Nutrient groups: 5 trace minerals and 6 vitamins (premix components), 8 values */
/* the program computes, 11 the amino acids, 23 kept out of nutrient ratios. */
update or insert into QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (1, null, 1, '252e696a-6a88-5d62-a950-7a9d7f85e1bc') matching (QLT_GROUP_ID);
update or insert into QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (2, 1, 1, '5ae5b145-d6d6-5a98-ac85-2c3876f7b195') matching (QLT_GROUP_ID);
update or insert into QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (3, 1, 2, 'd18b7ad0-8e9d-5bce-ba3a-8b2a76e585fc') matching (QLT_GROUP_ID);
update or insert into QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (4, 1, 3, 'af7b5cb6-b850-505a-b90b-a0deab2f5c31') matching (QLT_GROUP_ID);
update or insert into QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (9, 1, 4, 'a906e2f7-29c8-5288-b62b-5e928a9d5d04') matching (QLT_GROUP_ID);
update or insert into QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (5, 1, 5, '2c167d06-b4d7-59d5-b15e-ec82497c32a4') matching (QLT_GROUP_ID);
update or insert into QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (6, 1, 6, 'c4607696-de78-59d2-a6c0-5d622aaf608e') matching (QLT_GROUP_ID);
update or insert into QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (11, 1, 7, '23f4b4c4-b997-5bf3-abcc-d469341efddf') matching (QLT_GROUP_ID);
update or insert into QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (12, 1, 8, 'd55977ba-1013-5a33-b066-194c0db76756') matching (QLT_GROUP_ID);
update or insert into QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (7, 1, 9, 'e47f43d8-6982-5ecb-be77-1a0e7287f8b7') matching (QLT_GROUP_ID);
update or insert into QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (10, 1, 10, 'aecf2690-5f2b-5ba1-8d33-ee6828a2f9c9') matching (QLT_GROUP_ID);
update or insert into QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (23, 1, 11, '6e9c4b6a-6b17-59df-9c2c-8cc0e5299727') matching (QLT_GROUP_ID);
update or insert into QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (8, 1, 12, '8796c290-d959-5183-88a6-0bf435c1ac2b') matching (QLT_GROUP_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (1, 1, 'Показатели питательности') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (1, 2, 'Nutrients') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (2, 1, 'Основные') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (2, 2, 'Basic') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (3, 1, 'Энергия') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (3, 2, 'Energy') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (4, 1, 'Клетчатка') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (4, 2, 'Fibre') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (9, 1, 'Макроэлементы') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (9, 2, 'Macrominerals') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (5, 1, 'Микроэлементы') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (5, 2, 'Trace minerals') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (6, 1, 'Витамины') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (6, 2, 'Vitamins') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (11, 1, 'Аминокислоты') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (11, 2, 'Amino acids') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (12, 1, 'Усвояемые аминокислоты') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (12, 2, 'Digestible amino acids') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (7, 1, 'Жирные кислоты') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (7, 2, 'Fatty acids') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (10, 1, 'Показатели для жвачных') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (10, 2, 'Ruminant values') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (23, 1, 'Ферменты') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (23, 2, 'Enzymes') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (8, 1, 'Расчетные показатели') matching (QLT_GROUP_ID, LANG_ID);
update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (8, 2, 'Calculated values') matching (QLT_GROUP_ID, LANG_ID);

/* Nutrients: those with a fixed role, and the demo nutrients under new keys from 301. */
/* The base unit is also the ration and premix unit. */
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (18, 4, 2, 100, 'DM', 0, 2, 2, 3, 4, 4, '33c6efe7-02aa-53d0-8d3e-c4f536c6a494') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (17, 4, 2, 200, 'MOIST', 0, 2, 2, 3, 4, 4, '392480f0-b7b0-5b65-be7a-ef45440cfbbb') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (7, 4, 2, 300, 'CP', 0, 2, 2, 3, 4, 4, 'eef16cfc-3b91-5689-92fd-d10ad61ac142') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (9, 4, 2, 400, 'CFAT', 0, 2, 2, 3, 4, 4, 'bb093640-192c-55cf-b0ad-716f0b13b000') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (15, 4, 2, 500, 'ASH', 0, 2, 2, 3, 4, 4, '5d4891ab-ab3c-5bb6-b023-71f4123f81f0') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (303, 4, 2, 600, 'STARCH', 0, 2, 2, 3, 4, 4, '64e35a5f-1608-58fc-809a-d280e044ba37') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (304, 4, 2, 700, 'SUGAR', 0, 2, 2, 3, 4, 4, '1580e575-84a9-52f6-949f-eb94d785d32c') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (123, 2, 3, 800, 'ME_POULTRY', 0, 1, 1, 1, 2, 2, 'bca1bc73-db31-583f-9ffe-1aa0119ae44b') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (4, 3, 3, 900, 'ME_SWINE', 0, 2, 2, 2, 3, 3, '85242f6e-e9bb-541f-8df9-0e43e00e0aba') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (307, 3, 3, 1000, 'NE_SWINE', 0, 2, 2, 2, 3, 3, 'f3391cdb-e9b6-592c-ac6c-e59c48291bf6') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (3, 3, 3, 1100, null, 0, 2, 2, 2, 3, 3, '91be73f3-c6d7-5a29-abd4-2e9cda121c83') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (102, 3, 3, 1200, 'NEL', 0, 2, 2, 2, 3, 3, 'f67306d1-683b-5720-96ef-c35da1cd7ab9') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (1, 1, 3, 1300, null, 0, 2, 2, 2, 1, 1, '91664f2d-4b63-5072-9fd1-7702698c590e') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (51, 3, 3, 1400, null, 0, 2, 2, 2, 3, 3, 'ca279914-9e28-5da8-b4d3-e298db31964c') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (5, 3, 3, 1500, null, 0, 2, 2, 2, 3, 3, '7abe6c84-8792-5b37-81ad-46ed78b26c8a') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (66, 3, 3, 1600, null, 0, 2, 2, 2, 3, 3, '1405a2d7-a1ce-54e0-b597-be24d1cbee36') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (42, 3, 3, 1700, null, 0, 2, 2, 2, 3, 3, 'f393e1a3-dff6-5c5a-9b49-7d3d2f59b8be') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (41, 3, 3, 1800, null, 0, 2, 2, 2, 3, 3, '6a69a856-52d2-5455-8ba7-374e6d576ff3') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (10, 4, 4, 1900, 'CFIB', 0, 2, 2, 3, 4, 4, '42534cbc-5b8b-5509-a6b3-5aaab3182cfa') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (301, 4, 4, 2000, 'NDF', 0, 2, 2, 3, 4, 4, '50f171cd-b405-5293-a216-75ac52304b0c') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (302, 4, 4, 2100, 'ADF', 0, 2, 2, 3, 4, 4, '858db0ec-ad93-5f30-a076-7ee1484e585c') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (49, 4, 9, 2200, 'CA', 0, 2, 2, 3, 4, 4, 'a5928863-c00c-5ccb-9bce-743e5755e26b') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (50, 4, 9, 2300, 'P', 0, 2, 2, 3, 4, 4, 'a232240d-baa9-5d7a-89c5-2c989c710687') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (48, 4, 9, 2400, 'AVP', 0, 2, 2, 3, 4, 4, 'e621406b-2c04-56b0-b337-99e7049eee9a') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (55, 4, 9, 2500, 'NA', 0, 2, 2, 3, 4, 4, 'c312e25f-e40b-5ff9-99fc-049227b08485') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (57, 4, 9, 2600, 'CL', 0, 2, 2, 3, 4, 4, '23f90dc7-e6a2-592e-bbee-fac44c04da35') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (305, 4, 9, 2700, 'K', 0, 2, 2, 3, 4, 4, 'd27e0910-d101-54e9-a2cd-0b9695989650') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (53, 4, 9, 2800, null, 0, 2, 2, 3, 4, 4, '24dd36a1-fd96-57b2-ac49-e0180c9f364f') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (56, 4, 9, 2900, null, 0, 2, 2, 3, 4, 4, '3c941e68-2e82-54a2-a770-100b73db2752') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (58, 4, 9, 3000, null, 0, 2, 2, 3, 4, 4, 'e82c679b-c8e0-5088-9ec2-d06eff168520') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (181, 7, 9, 3100, null, 0, 1, 1, 1, 7, 7, 'c3cbf102-2012-5887-8092-42e24fdda0d3') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (71, 6, 5, 3200, null, 1, 1, 1, 2, 6, 6, '8505569f-0fd4-59d8-ba0f-4f17a2da5e40') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (72, 6, 5, 3300, null, 1, 1, 1, 2, 6, 6, 'a3593c60-20ef-5033-8d3a-4499b762ec53') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (73, 6, 5, 3400, null, 1, 1, 1, 2, 6, 6, 'c8066303-120d-5ad6-8f18-bcda969f2c56') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (74, 6, 5, 3500, null, 1, 1, 1, 2, 6, 6, '61fe7236-ffac-55be-a2c6-65433aa0d01f') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (75, 6, 5, 3600, null, 1, 1, 1, 2, 6, 6, '2407333c-3b78-5e8c-b31a-b33bb97f9263') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (76, 6, 5, 3700, null, 1, 1, 1, 2, 6, 6, 'e693a076-ea12-559f-8a3e-0d38dfd894ae') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (77, 6, 5, 3800, null, 1, 1, 1, 2, 6, 6, 'b1838438-7330-55ea-9884-117db2ab195a') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (78, 6, 5, 3900, null, 1, 1, 1, 2, 6, 6, '77b2a55a-425e-58df-a4dd-228904573784') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (79, 6, 5, 4000, null, 1, 1, 1, 2, 6, 6, '5e223be3-a600-5fd0-a703-f9eada3fa97e') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (82, 5, 6, 4100, null, 1, 1, 1, 2, 5, 5, '277cf2fe-0dfb-5f85-bff3-3350e3e7377c') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (83, 5, 6, 4200, null, 1, 1, 1, 2, 5, 5, '3e537b2e-3e52-5dd0-83b8-489eb5ab486f') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (84, 6, 6, 4300, null, 1, 1, 1, 2, 6, 6, '941fc537-e799-5d66-bae1-ddcc01fd7cea') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (85, 6, 6, 4400, null, 1, 1, 1, 2, 6, 6, 'da0d1aa1-10af-50cd-86bd-9ad093d5e33d') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (86, 6, 6, 4500, null, 1, 1, 1, 2, 6, 6, '9154fcf2-5c6c-5758-8adc-05c95396049c') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (87, 6, 6, 4600, null, 1, 1, 1, 2, 6, 6, 'e731aa25-cd12-5d7a-afd1-a1bda72be814') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (88, 6, 6, 4700, 'CHOLINE', 1, 1, 1, 2, 6, 6, '0d9b3068-14ad-5e7e-9dd3-f3a7fd0a270b') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (89, 6, 6, 4800, null, 1, 1, 1, 2, 6, 6, '92e56b31-fc05-5e16-9a1b-861d17a6f1b6') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (90, 6, 6, 4900, null, 1, 1, 1, 2, 6, 6, '90005cd3-6d83-52c4-9522-b76cf46004ac') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (91, 6, 6, 5000, null, 1, 1, 1, 2, 6, 6, 'fff3e31f-0805-5ad6-905f-2b900a54caa5') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (93, 6, 6, 5100, null, 1, 1, 1, 2, 6, 6, 'c4ffc8e2-4cbc-59dd-a263-91330533e721') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (94, 6, 6, 5200, null, 1, 1, 1, 2, 6, 6, 'aefd3c8a-64ba-5b28-a6ee-154ebcedb522') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (95, 6, 6, 5300, null, 1, 1, 1, 2, 6, 6, '100eb34e-c9a4-5ad8-8842-fb3851e0f7b7') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (96, 6, 6, 5400, null, 1, 1, 1, 2, 6, 6, 'd648b4f7-1635-5c42-a4c7-0920eb7ff2f1') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (20, 4, 11, 5500, 'LYS', 0, 2, 2, 3, 4, 4, 'c13166b3-20ca-528c-8db8-813efa5dec7b') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (22, 4, 11, 5600, 'MET', 0, 2, 2, 3, 4, 4, '1f42fb68-e537-5cb8-a1a9-28637195f6aa') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (23, 4, 11, 5700, 'METCYS', 0, 2, 2, 3, 4, 4, 'be92afac-4c18-58fc-b792-c04a503a980b') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (31, 4, 11, 5800, 'THR', 0, 2, 2, 3, 4, 4, 'e3a2289c-ef35-57c7-819d-23d3df628faa') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (24, 4, 11, 5900, 'TRP', 0, 2, 2, 3, 4, 4, '9398f1bd-6d25-538a-8f2b-3665d1970980') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (25, 4, 11, 6000, 'ARG', 0, 2, 2, 3, 4, 4, '84332fd5-950a-5621-9cdc-2521320a4328') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (19, 4, 11, 6100, null, 0, 2, 2, 3, 4, 4, '35a15f60-5573-5f4f-b3f8-f22e3902ec2e') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (26, 4, 11, 6200, null, 0, 2, 2, 3, 4, 4, '4fdf749d-9828-5352-b5ad-ca9a472931bb') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (27, 4, 11, 6300, null, 0, 2, 2, 3, 4, 4, 'aead84e1-f513-5efd-8241-aa1489ee5d86') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (28, 4, 11, 6400, null, 0, 2, 2, 3, 4, 4, '9759beab-2362-5434-823a-9b162d821621') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (29, 4, 11, 6500, null, 0, 2, 2, 3, 4, 4, '125c9a6f-9ecb-503c-aaff-6b092b6f3914') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (30, 4, 11, 6600, null, 0, 2, 2, 3, 4, 4, 'e9af9999-6ced-5d70-a1ee-ae33c5643279') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (32, 4, 11, 6700, null, 0, 2, 2, 3, 4, 4, 'c51d344c-613a-5e6a-b91a-54bdbbdb7383') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (33, 4, 11, 6800, null, 0, 2, 2, 3, 4, 4, '01e712df-deca-5637-a271-0d18c304bc8b') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (35, 4, 11, 6900, null, 0, 2, 2, 3, 4, 4, 'bdcd248e-fd8c-5342-90c7-c3fd1d098c0c') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (37, 4, 11, 7000, null, 0, 2, 2, 3, 4, 4, 'da97eb74-b82b-5996-bb26-8b8d8c7d3c04') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (105, 4, 11, 7100, null, 0, 2, 2, 3, 4, 4, '164b2d9a-0a07-5998-a2c1-8329adc5bbe7') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (106, 4, 11, 7200, null, 0, 2, 2, 3, 4, 4, 'a20e2e47-00ad-5b35-9b31-75e1ec31d9a9') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (107, 4, 11, 7300, null, 0, 2, 2, 3, 4, 4, '9e2faf12-140f-5a4b-8fd0-2dc2c64bc077') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (108, 4, 11, 7400, null, 0, 2, 2, 3, 4, 4, 'e9004ac0-e9d3-537a-a77d-df4bbd5b1c14') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (109, 4, 11, 7500, null, 0, 2, 2, 3, 4, 4, '40885a8a-f0ee-5112-b311-4a52fcb34cd7') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (232, 4, 12, 7600, 'DLYS_SW', 0, 2, 2, 3, 4, 4, '69db6414-42b4-58e8-b611-edd8998ebcb8') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (234, 4, 12, 7700, 'DMET_SW', 0, 2, 2, 3, 4, 4, '7dd7ca93-f840-594f-9c55-2faa002241ec') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (306, 4, 7, 7800, 'LINOLEIC', 0, 2, 2, 3, 4, 4, 'd07d70d0-83a4-55b5-af51-1bbd59547bf5') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (21, 4, 10, 7900, null, 0, 2, 2, 3, 4, 4, 'eb0e46bd-8469-504c-b82f-8c029691b1c5') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (113, 12, 10, 8000, null, 0, 1, 1, 1, 12, 12, 'a1e56218-c532-545b-be28-74895159029a') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (177, 12, 10, 8100, null, 0, 1, 1, 1, 12, 12, '04ff9d4d-ab0a-563b-9db7-021dc4bfb131') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (175, 10, 10, 8200, null, 0, 1, 1, 1, 10, 10, '38ed2be2-af31-5b9e-b930-7da8a53c74c6') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (115, 10, 10, 8300, null, 0, 1, 1, 1, 10, 10, '04926540-523d-5373-a420-0b046e28cf7c') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (176, 13, 10, 8400, null, 0, 0, 0, 0, 13, 13, 'e74727ea-c9f1-5e01-97f9-7a659b198290') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (110, 13, 10, 8500, null, 0, 2, 2, 2, 13, 13, '114e4788-a97e-5d9a-b457-da27a011ad8d') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (111, 26, 23, 8600, null, 1, 0, 0, 0, 26, 26, '8a56fe54-e8f6-52db-9f1a-049c371d924c') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (98, 14, 8, 8700, null, 0, 1, 1, 1, 14, 14, '7b9c420c-4edb-5fc1-a72f-27af4912f927') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (99, 14, 8, 8800, null, 0, 1, 1, 1, 14, 14, '0541ec4c-fcec-5aad-8bf5-8cc9d37d5bc7') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (100, 4, 8, 8900, null, 0, 1, 1, 1, 4, 4, 'e7519c48-d4ac-53f9-affb-ae4b1bad43b4') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (196, 4, 8, 9000, null, 0, 1, 1, 1, 4, 4, 'ec37230d-643a-55e3-a672-7bd25c550beb') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (230, 14, 8, 9100, null, 0, 2, 2, 2, 14, 14, '15eef929-c518-5502-88cd-2325cf2143a8') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (282, 15, 8, 9200, null, 0, 1, 1, 1, 15, 15, '4644c03d-d915-5f93-a9cd-532fd7d4a3e5') matching (QLT_ID);
update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) values (283, 23, 8, 9300, null, 0, 0, 0, 0, 23, 23, '166c1eb1-d2cc-5425-81fb-e8c13da09d7e') matching (QLT_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (18, 1, 'Сухое вещество', 'СВ', 'Сухое вещество', 'СВ') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (18, 2, 'Dry matter', 'DM', 'Dry matter', 'DM') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (17, 1, 'Влажность', 'Влажн.', 'Влажность', 'Влажн.') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (17, 2, 'Moisture', 'Moist', 'Moisture', 'Moist') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (7, 1, 'Сырой протеин', 'СП', 'Сырой протеин', 'СП') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (7, 2, 'Crude protein', 'CP', 'Crude protein', 'CP') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (9, 1, 'Сырой жир', 'СЖ', 'Сырой жир', 'СЖ') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (9, 2, 'Crude fat', 'CFat', 'Crude fat', 'CFat') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (15, 1, 'Сырая зола', 'СЗ', 'Сырая зола', 'СЗ') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (15, 2, 'Crude ash', 'Ash', 'Crude ash', 'Ash') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (303, 1, 'Крахмал', 'Крахмал', 'Крахмал', 'Крахмал') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (303, 2, 'Starch', 'Starch', 'Starch', 'Starch') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (304, 1, 'Сахара', 'Сахара', 'Сахара', 'Сахара') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (304, 2, 'Sugars', 'Sugars', 'Sugars', 'Sugars') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (123, 1, 'Обменная энергия для птицы', 'ОЭ птицы', 'Обменная энергия для птицы', 'ОЭ птицы') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (123, 2, 'Poultry metabolisable energy (AMEn)', 'ME poultry', 'Poultry metabolisable energy (AMEn)', 'ME poultry') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (4, 1, 'Обменная энергия для свиней', 'ОЭ свиней', 'Обменная энергия для свиней', 'ОЭ свиней') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (4, 2, 'Pig metabolisable energy', 'ME pigs', 'Pig metabolisable energy', 'ME pigs') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (307, 1, 'Чистая энергия для свиней', 'ЧЭ свиней', 'Чистая энергия для свиней', 'ЧЭ свиней') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (307, 2, 'Pig net energy', 'NE pigs', 'Pig net energy', 'NE pigs') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (3, 1, 'Обменная энергия для КРС', 'ОЭ КРС', 'Обменная энергия для КРС', 'ОЭ КРС') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (3, 2, 'Cattle metabolisable energy', 'ME cattle', 'Cattle metabolisable energy', 'ME cattle') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (102, 1, 'Чистая энергия лактации (ЧЭЛ)', 'ЧЭЛ', 'Чистая энергия лактации (ЧЭЛ)', 'ЧЭЛ') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (102, 2, 'Net energy for lactation (NEL)', 'NEL', 'Net energy for lactation (NEL)', 'NEL') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (1, 1, 'Кормовые единицы', 'К.ед.', 'Кормовые единицы', 'К.ед.') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (1, 2, 'Feed units', 'FU', 'Feed units', 'FU') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (51, 1, 'Обменная энергия для овец', 'ОЭ овец', 'Обменная энергия для овец', 'ОЭ овец') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (51, 2, 'Sheep metabolisable energy', 'ME sheep', 'Sheep metabolisable energy', 'ME sheep') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (5, 1, 'Обменная энергия для лошадей', 'ОЭ лошадей', 'Обменная энергия для лошадей', 'ОЭ лошадей') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (5, 2, 'Horse metabolisable energy', 'ME horses', 'Horse metabolisable energy', 'ME horses') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (66, 1, 'Обменная энергия для рыб', 'ОЭ рыб', 'Обменная энергия для рыб', 'ОЭ рыб') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (66, 2, 'Fish metabolisable energy', 'ME fish', 'Fish metabolisable energy', 'ME fish') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (42, 1, 'Переваримая энергия для рыб', 'ПЭ рыб', 'Переваримая энергия для рыб', 'ПЭ рыб') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (42, 2, 'Fish digestible energy', 'DE fish', 'Fish digestible energy', 'DE fish') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (41, 1, 'Обменная энергия для кроликов', 'ОЭ кроликов', 'Обменная энергия для кроликов', 'ОЭ кроликов') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (41, 2, 'Rabbit metabolisable energy', 'ME rabbits', 'Rabbit metabolisable energy', 'ME rabbits') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (10, 1, 'Сырая клетчатка', 'СК', 'Сырая клетчатка', 'СК') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (10, 2, 'Crude fibre', 'CF', 'Crude fibre', 'CF') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (301, 1, 'Нейтрально-детергентная клетчатка (НДК)', 'НДК', 'Нейтрально-детергентная клетчатка (НДК)', 'НДК') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (301, 2, 'Neutral detergent fibre (NDF)', 'NDF', 'Neutral detergent fibre (NDF)', 'NDF') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (302, 1, 'Кислотно-детергентная клетчатка (КДК)', 'КДК', 'Кислотно-детергентная клетчатка (КДК)', 'КДК') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (302, 2, 'Acid detergent fibre (ADF)', 'ADF', 'Acid detergent fibre (ADF)', 'ADF') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (49, 1, 'Кальций', 'Ca', 'Кальций', 'Ca') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (49, 2, 'Calcium', 'Ca', 'Calcium', 'Ca') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (50, 1, 'Фосфор общий', 'P', 'Фосфор общий', 'P') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (50, 2, 'Total phosphorus', 'P', 'Total phosphorus', 'P') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (48, 1, 'Фосфор доступный', 'P дост.', 'Фосфор доступный', 'P дост.') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (48, 2, 'Available phosphorus', 'avP', 'Available phosphorus', 'avP') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (55, 1, 'Натрий', 'Na', 'Натрий', 'Na') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (55, 2, 'Sodium', 'Na', 'Sodium', 'Na') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (57, 1, 'Хлор', 'Cl', 'Хлор', 'Cl') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (57, 2, 'Chloride', 'Cl', 'Chloride', 'Cl') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (305, 1, 'Калий', 'K', 'Калий', 'K') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (305, 2, 'Potassium', 'K', 'Potassium', 'K') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (53, 1, 'Магний', 'Mg', 'Магний', 'Mg') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (53, 2, 'Magnesium', 'Mg', 'Magnesium', 'Mg') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (56, 1, 'Сера', 'S', 'Сера', 'S') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (56, 2, 'Sulphur', 'S', 'Sulphur', 'S') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (58, 1, 'Соль поваренная', 'NaCl', 'Соль поваренная', 'NaCl') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (58, 2, 'Salt', 'NaCl', 'Salt', 'NaCl') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (181, 1, 'Катионно-анионный баланс (DCAB)', 'DCAB', 'Катионно-анионный баланс (DCAB)', 'DCAB') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (181, 2, 'Dietary cation-anion balance (DCAB)', 'DCAB', 'Dietary cation-anion balance (DCAB)', 'DCAB') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (71, 1, 'Железо', 'Fe', 'Железо', 'Fe') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (71, 2, 'Iron', 'Fe', 'Iron', 'Fe') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (72, 1, 'Медь', 'Cu', 'Медь', 'Cu') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (72, 2, 'Copper', 'Cu', 'Copper', 'Cu') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (73, 1, 'Цинк', 'Zn', 'Цинк', 'Zn') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (73, 2, 'Zinc', 'Zn', 'Zinc', 'Zn') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (74, 1, 'Марганец', 'Mn', 'Марганец', 'Mn') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (74, 2, 'Manganese', 'Mn', 'Manganese', 'Mn') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (75, 1, 'Кобальт', 'Co', 'Кобальт', 'Co') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (75, 2, 'Cobalt', 'Co', 'Cobalt', 'Co') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (76, 1, 'Йод', 'I', 'Йод', 'I') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (76, 2, 'Iodine', 'I', 'Iodine', 'I') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (77, 1, 'Селен', 'Se', 'Селен', 'Se') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (77, 2, 'Selenium', 'Se', 'Selenium', 'Se') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (78, 1, 'Молибден', 'Mo', 'Молибден', 'Mo') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (78, 2, 'Molybdenum', 'Mo', 'Molybdenum', 'Mo') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (79, 1, 'Хром', 'Cr', 'Хром', 'Cr') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (79, 2, 'Chromium', 'Cr', 'Chromium', 'Cr') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (82, 1, 'Витамин A', 'Вит. A', 'Витамин A', 'Вит. A') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (82, 2, 'Vitamin A', 'Vit. A', 'Vitamin A', 'Vit. A') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (83, 1, 'Витамин D3', 'Вит. D3', 'Витамин D3', 'Вит. D3') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (83, 2, 'Vitamin D3', 'Vit. D3', 'Vitamin D3', 'Vit. D3') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (84, 1, 'Витамин E', 'Вит. E', 'Витамин E', 'Вит. E') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (84, 2, 'Vitamin E', 'Vit. E', 'Vitamin E', 'Vit. E') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (85, 1, 'Витамин B1 (тиамин)', 'Вит. B1', 'Витамин B1 (тиамин)', 'Вит. B1') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (85, 2, 'Vitamin B1 (thiamine)', 'Vit. B1', 'Vitamin B1 (thiamine)', 'Vit. B1') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (86, 1, 'Витамин B2 (рибофлавин)', 'Вит. B2', 'Витамин B2 (рибофлавин)', 'Вит. B2') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (86, 2, 'Vitamin B2 (riboflavin)', 'Vit. B2', 'Vitamin B2 (riboflavin)', 'Vit. B2') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (87, 1, 'Витамин B3 (пантотеновая кислота)', 'Вит. B3', 'Витамин B3 (пантотеновая кислота)', 'Вит. B3') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (87, 2, 'Pantothenic acid (vitamin B3)', 'Pantoth. acid', 'Pantothenic acid (vitamin B3)', 'Pantoth. acid') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (88, 1, 'Холин (витамин B4)', 'Холин', 'Холин (витамин B4)', 'Холин') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (88, 2, 'Choline (vitamin B4)', 'Choline', 'Choline (vitamin B4)', 'Choline') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (89, 1, 'Витамин B5 (никотиновая кислота)', 'Вит. B5', 'Витамин B5 (никотиновая кислота)', 'Вит. B5') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (89, 2, 'Niacin (vitamin B5)', 'Niacin', 'Niacin (vitamin B5)', 'Niacin') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (90, 1, 'Витамин B6 (пиридоксин)', 'Вит. B6', 'Витамин B6 (пиридоксин)', 'Вит. B6') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (90, 2, 'Vitamin B6 (pyridoxine)', 'Vit. B6', 'Vitamin B6 (pyridoxine)', 'Vit. B6') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (91, 1, 'Витамин B12 (цианокобаламин)', 'Вит. B12', 'Витамин B12 (цианокобаламин)', 'Вит. B12') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (91, 2, 'Vitamin B12 (cobalamin)', 'Vit. B12', 'Vitamin B12 (cobalamin)', 'Vit. B12') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (93, 1, 'Витамин H (биотин)', 'Биотин', 'Витамин H (биотин)', 'Биотин') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (93, 2, 'Biotin (vitamin H)', 'Biotin', 'Biotin (vitamin H)', 'Biotin') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (94, 1, 'Витамин C', 'Вит. C', 'Витамин C', 'Вит. C') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (94, 2, 'Vitamin C', 'Vit. C', 'Vitamin C', 'Vit. C') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (95, 1, 'Витамин K3', 'Вит. K3', 'Витамин K3', 'Вит. K3') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (95, 2, 'Vitamin K3', 'Vit. K3', 'Vitamin K3', 'Vit. K3') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (96, 1, 'Витамин Bc (фолиевая кислота)', 'Фолиевая к-та', 'Витамин Bc (фолиевая кислота)', 'Фолиевая к-та') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (96, 2, 'Folic acid (vitamin Bc)', 'Folic acid', 'Folic acid (vitamin Bc)', 'Folic acid') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (20, 1, 'Лизин', 'Лиз', 'Лизин', 'Лиз') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (20, 2, 'Lysine', 'Lys', 'Lysine', 'Lys') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (22, 1, 'Метионин', 'Мет', 'Метионин', 'Мет') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (22, 2, 'Methionine', 'Met', 'Methionine', 'Met') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (23, 1, 'Метионин + цистин', 'Мет+Цис', 'Метионин + цистин', 'Мет+Цис') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (23, 2, 'Methionine + cystine', 'Met+Cys', 'Methionine + cystine', 'Met+Cys') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (31, 1, 'Треонин', 'Тре', 'Треонин', 'Тре') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (31, 2, 'Threonine', 'Thr', 'Threonine', 'Thr') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (24, 1, 'Триптофан', 'Трп', 'Триптофан', 'Трп') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (24, 2, 'Tryptophan', 'Trp', 'Tryptophan', 'Trp') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (25, 1, 'Аргинин', 'Арг', 'Аргинин', 'Арг') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (25, 2, 'Arginine', 'Arg', 'Arginine', 'Arg') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (19, 1, 'Гистидин', 'Гис', 'Гистидин', 'Гис') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (19, 2, 'Histidine', 'His', 'Histidine', 'His') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (26, 1, 'Изолейцин', 'Иле', 'Изолейцин', 'Иле') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (26, 2, 'Isoleucine', 'Ile', 'Isoleucine', 'Ile') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (27, 1, 'Лейцин', 'Лей', 'Лейцин', 'Лей') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (27, 2, 'Leucine', 'Leu', 'Leucine', 'Leu') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (28, 1, 'Валин', 'Вал', 'Валин', 'Вал') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (28, 2, 'Valine', 'Val', 'Valine', 'Val') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (29, 1, 'Фенилаланин', 'Фен', 'Фенилаланин', 'Фен') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (29, 2, 'Phenylalanine', 'Phe', 'Phenylalanine', 'Phe') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (30, 1, 'Фенилаланин + тирозин', 'Фен+Тир', 'Фенилаланин + тирозин', 'Фен+Тир') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (30, 2, 'Phenylalanine + tyrosine', 'Phe+Tyr', 'Phenylalanine + tyrosine', 'Phe+Tyr') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (32, 1, 'Глицин', 'Гли', 'Глицин', 'Гли') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (32, 2, 'Glycine', 'Gly', 'Glycine', 'Gly') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (33, 1, 'Серин', 'Сер', 'Серин', 'Сер') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (33, 2, 'Serine', 'Ser', 'Serine', 'Ser') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (35, 1, 'Цистин', 'Цис', 'Цистин', 'Цис') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (35, 2, 'Cystine', 'Cys', 'Cystine', 'Cys') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (37, 1, 'Тирозин', 'Тир', 'Тирозин', 'Тир') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (37, 2, 'Tyrosine', 'Tyr', 'Tyrosine', 'Tyr') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (105, 1, 'Аланин', 'Ала', 'Аланин', 'Ала') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (105, 2, 'Alanine', 'Ala', 'Alanine', 'Ala') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (106, 1, 'Аспарагиновая кислота', 'Асп', 'Аспарагиновая кислота', 'Асп') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (106, 2, 'Aspartic acid', 'Asp', 'Aspartic acid', 'Asp') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (107, 1, 'Глутаминовая кислота', 'Глу', 'Глутаминовая кислота', 'Глу') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (107, 2, 'Glutamic acid', 'Glu', 'Glutamic acid', 'Glu') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (108, 1, 'Пролин', 'Про', 'Пролин', 'Про') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (108, 2, 'Proline', 'Pro', 'Proline', 'Pro') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (109, 1, 'Глицин + серин', 'Гли+Сер', 'Глицин + серин', 'Гли+Сер') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (109, 2, 'Glycine + serine', 'Gly+Ser', 'Glycine + serine', 'Gly+Ser') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (232, 1, 'Лизин стандартизованно усвояемый (свиньи)', 'SID Лиз', 'Лизин стандартизованно усвояемый (свиньи)', 'SID Лиз') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (232, 2, 'SID lysine (pigs)', 'SID Lys', 'SID lysine (pigs)', 'SID Lys') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (234, 1, 'Метионин стандартизованно усвояемый (свиньи)', 'SID Мет', 'Метионин стандартизованно усвояемый (свиньи)', 'SID Мет') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (234, 2, 'SID methionine (pigs)', 'SID Met', 'SID methionine (pigs)', 'SID Met') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (306, 1, 'Линолевая кислота', 'Линол. к-та', 'Линолевая кислота', 'Линол. к-та') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (306, 2, 'Linoleic acid', 'C18:2', 'Linoleic acid', 'C18:2') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (21, 1, 'Переваримый протеин', 'ПП', 'Переваримый протеин', 'ПП') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (21, 2, 'Digestible protein', 'DP', 'Digestible protein', 'DP') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (113, 1, 'Использованный сырой протеин (nXP)', 'nXP', 'Использованный сырой протеин (nXP)', 'nXP') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (113, 2, 'Utilisable crude protein (nXP)', 'nXP', 'Utilisable crude protein (nXP)', 'nXP') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (177, 1, 'Протеин, переваримый в кишечнике (DVE)', 'DVE', 'Протеин, переваримый в кишечнике (DVE)', 'DVE') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (177, 2, 'Intestinal digestible protein (DVE)', 'DVE', 'Intestinal digestible protein (DVE)', 'DVE') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (175, 1, 'Баланс распадаемого протеина (OEB)', 'OEB', 'Баланс распадаемого протеина (OEB)', 'OEB') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (175, 2, 'Degradable protein balance (OEB)', 'OEB', 'Degradable protein balance (OEB)', 'OEB') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (115, 1, 'Баланс азота в рубце (RNB)', 'RNB', 'Баланс азота в рубце (RNB)', 'RNB') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (115, 2, 'Ruminal nitrogen balance (RNB)', 'RNB', 'Ruminal nitrogen balance (RNB)', 'RNB') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (176, 1, 'Кормовые единицы молока (VEM)', 'VEM', 'Кормовые единицы молока (VEM)', 'VEM') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (176, 2, 'Feed units for milk (VEM)', 'VEM', 'Feed units for milk (VEM)', 'VEM') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (110, 1, 'Насыщающая ценность (VW)', 'VW', 'Насыщающая ценность (VW)', 'VW') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (110, 2, 'Fill value (VW)', 'FV', 'Fill value (VW)', 'FV') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (111, 1, 'Фитазная активность', 'Фитаза', 'Фитазная активность', 'Фитаза') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (111, 2, 'Phytase activity', 'Phytase', 'Phytase activity', 'Phytase') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (98, 1, 'Удой по протеину', 'Удой по П', 'Удой по протеину', 'Удой по П') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (98, 2, 'Milk yield from protein', 'Milk by CP', 'Milk yield from protein', 'Milk by CP') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (99, 1, 'Удой по энергии', 'Удой по Э', 'Удой по энергии', 'Удой по Э') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (99, 2, 'Milk yield from energy', 'Milk by NEL', 'Milk yield from energy', 'Milk by NEL') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (100, 1, 'Структура рациона (доля СВ концентратов)', 'СВ конц.', 'Структура рациона (доля СВ концентратов)', 'СВ конц.') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (100, 2, 'Concentrate share of dry matter', 'Conc. DM', 'Concentrate share of dry matter', 'Conc. DM') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (196, 1, 'Сухое вещество рациона', 'СВ рациона', 'Сухое вещество рациона', 'СВ рациона') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (196, 2, 'Dry matter of the ration', 'Ration DM', 'Dry matter of the ration', 'Ration DM') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (230, 1, 'Потребление сухого вещества (CVB)', 'Потр. СВ', 'Потребление сухого вещества (CVB)', 'Потр. СВ') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (230, 2, 'Dry matter intake (CVB)', 'DMI', 'Dry matter intake (CVB)', 'DMI') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (282, 1, 'Суточная потребность в корме', 'Корм в сутки', 'Суточная потребность в корме', 'Корм в сутки') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (282, 2, 'Daily feed requirement', 'Feed per day', 'Daily feed requirement', 'Feed per day') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (283, 1, 'Суточная потребность в энергии', 'Энергия в сутки', 'Суточная потребность в энергии', 'Энергия в сутки') matching (QLT_ID, LANG_ID);
update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT) values (283, 2, 'Daily energy requirement', 'Energy per day', 'Daily energy requirement', 'Energy per day') matching (QLT_ID, LANG_ID);

/* Alternative nutrient groups: the root folder and set 1, the basic values */
/* that sort first in the raw-material dictionary. */
update or insert into ALT_QLT_GROUPS_TREE (AQGT_ID, AQGT_PARENT_ID, AQGT_NAME) values (1, null, 'Группы показателей') matching (AQGT_ID);
update or insert into ALT_QLT_GROUPS_DCT (AQG_ID, AQGT_ID, AQG_NAME) values (1, 1, 'Основные показатели') matching (AQG_ID);
update or insert into ALT_QLT_GROUPS_DCT_ITEMS (AQG_ID, QLT_ID) values (1, 18) matching (AQG_ID, QLT_ID);
update or insert into ALT_QLT_GROUPS_DCT_ITEMS (AQG_ID, QLT_ID) values (1, 17) matching (AQG_ID, QLT_ID);
update or insert into ALT_QLT_GROUPS_DCT_ITEMS (AQG_ID, QLT_ID) values (1, 7) matching (AQG_ID, QLT_ID);
update or insert into ALT_QLT_GROUPS_DCT_ITEMS (AQG_ID, QLT_ID) values (1, 9) matching (AQG_ID, QLT_ID);
update or insert into ALT_QLT_GROUPS_DCT_ITEMS (AQG_ID, QLT_ID) values (1, 10) matching (AQG_ID, QLT_ID);
update or insert into ALT_QLT_GROUPS_DCT_ITEMS (AQG_ID, QLT_ID) values (1, 15) matching (AQG_ID, QLT_ID);
update or insert into ALT_QLT_GROUPS_DCT_ITEMS (AQG_ID, QLT_ID) values (1, 49) matching (AQG_ID, QLT_ID);
update or insert into ALT_QLT_GROUPS_DCT_ITEMS (AQG_ID, QLT_ID) values (1, 50) matching (AQG_ID, QLT_ID);
update or insert into ALT_QLT_GROUPS_DCT_ITEMS (AQG_ID, QLT_ID) values (1, 55) matching (AQG_ID, QLT_ID);
update or insert into ALT_QLT_GROUPS_DCT_ITEMS (AQG_ID, QLT_ID) values (1, 20) matching (AQG_ID, QLT_ID);
update or insert into ALT_QLT_GROUPS_DCT_ITEMS (AQG_ID, QLT_ID) values (1, 22) matching (AQG_ID, QLT_ID);
update or insert into ALT_QLT_GROUPS_DCT_ITEMS (AQG_ID, QLT_ID) values (1, 23) matching (AQG_ID, QLT_ID);

/* Guaranteed nutrient lists of compound feeds for poultry, pigs and cattle. */
update or insert into GUARANTED_QLT_GROUPS (GQG_ID, GQG_NAME) values (1, 'Комбикорма для птицы') matching (GQG_ID);
update or insert into GUARANTED_QLT_GROUPS (GQG_ID, GQG_NAME) values (2, 'Комбикорма для свиней') matching (GQG_ID);
update or insert into GUARANTED_QLT_GROUPS (GQG_ID, GQG_NAME) values (3, 'Комбикорма для КРС') matching (GQG_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (1, 7, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (1, 9, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (1, 10, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (1, 17, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (1, 20, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (1, 23, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (1, 49, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (1, 50, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (1, 55, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (1, 58, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (1, 123, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (2, 4, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (2, 7, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (2, 10, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (2, 17, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (2, 20, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (2, 49, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (2, 50, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (2, 58, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (2, 23, 1) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (2, 31, 1) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (3, 3, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (3, 7, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (3, 10, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (3, 17, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (3, 49, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (3, 50, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (3, 58, 0) matching (GQG_ID, QLT_ID);
update or insert into GUARANTED_QLT_LIST (GQG_ID, QLT_ID, IS_ADDITIONAL_QLT) values (3, 21, 1) matching (GQG_ID, QLT_ID);

/* The primary currency. */
update or insert into CURRENCY_DCT (CURRENCY_ID, CURRENCY_NAME, CURRENCY_SHORT_NAME, EXCHANGE_RATE) values (1, 'Российский рубль', 'руб.', 1) matching (CURRENCY_ID);

/* Generators stand at the largest shipped key, so that rows made in developer */
/* mode follow them. */
set term ^ ;
execute block as
  declare variable v bigint;
begin
  if (gen_id(MEA_DICT_GEN, 0) < 26) then v = gen_id(MEA_DICT_GEN, 26 - gen_id(MEA_DICT_GEN, 0));
  if (gen_id(BEAST_GEN, 0) < 29) then v = gen_id(BEAST_GEN, 29 - gen_id(BEAST_GEN, 0));
  if (gen_id(QLT_GROUPS_GEN, 0) < 23) then v = gen_id(QLT_GROUPS_GEN, 23 - gen_id(QLT_GROUPS_GEN, 0));
  if (gen_id(QLT_DICT_GEN, 0) < 307) then v = gen_id(QLT_DICT_GEN, 307 - gen_id(QLT_DICT_GEN, 0));
  if (gen_id(ALT_QLT_GROUPS_TREE_GEN, 0) < 1) then v = gen_id(ALT_QLT_GROUPS_TREE_GEN, 1 - gen_id(ALT_QLT_GROUPS_TREE_GEN, 0));
  if (gen_id(ALT_QLT_GROUPS_DCT_GEN, 0) < 1) then v = gen_id(ALT_QLT_GROUPS_DCT_GEN, 1 - gen_id(ALT_QLT_GROUPS_DCT_GEN, 0));
  if (gen_id(CURRENCY_DCT_GEN, 0) < 1) then v = gen_id(CURRENCY_DCT_GEN, 1 - gen_id(CURRENCY_DCT_GEN, 0));
end^
set term ; ^

/* Two small lists of raw materials and products: feed types (a fixed */
/* classification of raw materials, type 1 is concentrate feed) and product */
/* kinds (kind 5 premix, 6 ration). Names are kept per language. */

create table FEED_TYPES (
  FEED_TYPE_ID ID primary key,
  GUID char(36)
);
create table FEED_TYPES_LNG (
  FEED_TYPE_ID ID references FEED_TYPES (FEED_TYPE_ID) on delete cascade,
  LANG_ID ID,
  FEED_TYPE_NAME varchar(64),
  constraint PK_FEED_TYPES_LNG primary key (FEED_TYPE_ID, LANG_ID)
);
create view V_FEED_TYPES (FEED_TYPE_ID, FEED_TYPE_NAME) as
  select t.FEED_TYPE_ID, coalesce(l.FEED_TYPE_NAME, d.FEED_TYPE_NAME, b.FEED_TYPE_NAME)
  from FEED_TYPES t
  left join FEED_TYPES_LNG l on l.FEED_TYPE_ID = t.FEED_TYPE_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join FEED_TYPES_LNG d on d.FEED_TYPE_ID = t.FEED_TYPE_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join FEED_TYPES_LNG b on b.FEED_TYPE_ID = t.FEED_TYPE_ID and b.LANG_ID = 1;

create generator PROD_KINDS_GEN;
create table PROD_KINDS (
  PROD_KIND_ID ID primary key,
  GUID char(36)
);
create table PROD_KINDS_LNG (
  PROD_KIND_ID ID references PROD_KINDS (PROD_KIND_ID) on delete cascade,
  LANG_ID ID,
  PROD_KIND_NAME varchar(100),
  ALT_PROD_KIND_NAME varchar(100),
  constraint PK_PROD_KINDS_LNG primary key (PROD_KIND_ID, LANG_ID)
);
create view V_PROD_KINDS (PROD_KIND_ID, PROD_KIND_NAME, ALT_PROD_KIND_NAME) as
  select k.PROD_KIND_ID, coalesce(l.PROD_KIND_NAME, d.PROD_KIND_NAME, b.PROD_KIND_NAME),
    coalesce(l.ALT_PROD_KIND_NAME, d.ALT_PROD_KIND_NAME, b.ALT_PROD_KIND_NAME)
  from PROD_KINDS k
  left join PROD_KINDS_LNG l on l.PROD_KIND_ID = k.PROD_KIND_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join PROD_KINDS_LNG d on d.PROD_KIND_ID = k.PROD_KIND_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join PROD_KINDS_LNG b on b.PROD_KIND_ID = k.PROD_KIND_ID and b.LANG_ID = 1;
set term ^ ;
create trigger V_PROD_KINDS_BI for V_PROD_KINDS before insert as
begin
  insert into PROD_KINDS (PROD_KIND_ID, GUID) values (new.PROD_KIND_ID, lower(uuid_to_char(gen_uuid())));
  insert into PROD_KINDS_LNG (PROD_KIND_ID, LANG_ID, PROD_KIND_NAME, ALT_PROD_KIND_NAME)
    values (new.PROD_KIND_ID, F_DATA_LANG_ID(), new.PROD_KIND_NAME, new.ALT_PROD_KIND_NAME);
end^
create trigger V_PROD_KINDS_BU for V_PROD_KINDS before update as
begin
  if (new.PROD_KIND_NAME is distinct from old.PROD_KIND_NAME or
      new.ALT_PROD_KIND_NAME is distinct from old.ALT_PROD_KIND_NAME) then
    update or insert into PROD_KINDS_LNG (PROD_KIND_ID, LANG_ID, PROD_KIND_NAME, ALT_PROD_KIND_NAME)
      values (old.PROD_KIND_ID, F_DATA_LANG_ID(), new.PROD_KIND_NAME, new.ALT_PROD_KIND_NAME)
      matching (PROD_KIND_ID, LANG_ID);
end^
create trigger V_PROD_KINDS_BD for V_PROD_KINDS before delete as
begin
  delete from PROD_KINDS where PROD_KIND_ID = old.PROD_KIND_ID;
end^
set term ; ^

/* Feed types and the shipped product kinds, in Russian and English. */
update or insert into FEED_TYPES (FEED_TYPE_ID, GUID) values (1, '6d3d0adf-ea2f-5bf9-b1e8-a57918f85030') matching (FEED_TYPE_ID);
update or insert into FEED_TYPES (FEED_TYPE_ID, GUID) values (2, '3c5f19f4-8f22-503d-a5ee-54be7f4f77e5') matching (FEED_TYPE_ID);
update or insert into FEED_TYPES_LNG (FEED_TYPE_ID, LANG_ID, FEED_TYPE_NAME) values (1, 1, 'Концентрированные корма') matching (FEED_TYPE_ID, LANG_ID);
update or insert into FEED_TYPES_LNG (FEED_TYPE_ID, LANG_ID, FEED_TYPE_NAME) values (1, 2, 'Concentrates') matching (FEED_TYPE_ID, LANG_ID);
update or insert into FEED_TYPES_LNG (FEED_TYPE_ID, LANG_ID, FEED_TYPE_NAME) values (2, 1, 'Объёмистые корма') matching (FEED_TYPE_ID, LANG_ID);
update or insert into FEED_TYPES_LNG (FEED_TYPE_ID, LANG_ID, FEED_TYPE_NAME) values (2, 2, 'Forages') matching (FEED_TYPE_ID, LANG_ID);
update or insert into PROD_KINDS (PROD_KIND_ID, GUID) values (1, '07ad0a2d-090a-519f-96e7-51cc2a9a5d62') matching (PROD_KIND_ID);
update or insert into PROD_KINDS (PROD_KIND_ID, GUID) values (2, '8bac410d-4812-5473-a96e-222d9b3194d9') matching (PROD_KIND_ID);
update or insert into PROD_KINDS (PROD_KIND_ID, GUID) values (3, '74139be9-2127-53ab-bc7b-b4cf6202cab9') matching (PROD_KIND_ID);
update or insert into PROD_KINDS (PROD_KIND_ID, GUID) values (4, '40fadfb8-a14b-5a42-a0bc-a6df405874a0') matching (PROD_KIND_ID);
update or insert into PROD_KINDS (PROD_KIND_ID, GUID) values (5, '3ad3100a-8817-5bdb-b832-d05b4333379b') matching (PROD_KIND_ID);
update or insert into PROD_KINDS (PROD_KIND_ID, GUID) values (6, '5499f854-a6a9-5a70-b658-9049c9367052') matching (PROD_KIND_ID);
update or insert into PROD_KINDS_LNG (PROD_KIND_ID, LANG_ID, PROD_KIND_NAME, ALT_PROD_KIND_NAME) values (1, 1, 'Полнорационный комбикорм', 'Комбикорм') matching (PROD_KIND_ID, LANG_ID);
update or insert into PROD_KINDS_LNG (PROD_KIND_ID, LANG_ID, PROD_KIND_NAME, ALT_PROD_KIND_NAME) values (1, 2, 'Complete feed', 'Compound feed') matching (PROD_KIND_ID, LANG_ID);
update or insert into PROD_KINDS_LNG (PROD_KIND_ID, LANG_ID, PROD_KIND_NAME, ALT_PROD_KIND_NAME) values (2, 1, 'Комбикорм-концентрат', 'Концентрат') matching (PROD_KIND_ID, LANG_ID);
update or insert into PROD_KINDS_LNG (PROD_KIND_ID, LANG_ID, PROD_KIND_NAME, ALT_PROD_KIND_NAME) values (2, 2, 'Concentrate feed', 'Concentrate') matching (PROD_KIND_ID, LANG_ID);
update or insert into PROD_KINDS_LNG (PROD_KIND_ID, LANG_ID, PROD_KIND_NAME, ALT_PROD_KIND_NAME) values (3, 1, 'Белково-витаминно-минеральная добавка', 'БВМД') matching (PROD_KIND_ID, LANG_ID);
update or insert into PROD_KINDS_LNG (PROD_KIND_ID, LANG_ID, PROD_KIND_NAME, ALT_PROD_KIND_NAME) values (3, 2, 'Protein, vitamin and mineral supplement', 'PVMS') matching (PROD_KIND_ID, LANG_ID);
update or insert into PROD_KINDS_LNG (PROD_KIND_ID, LANG_ID, PROD_KIND_NAME, ALT_PROD_KIND_NAME) values (4, 1, 'Кормовая добавка', 'Добавка') matching (PROD_KIND_ID, LANG_ID);
update or insert into PROD_KINDS_LNG (PROD_KIND_ID, LANG_ID, PROD_KIND_NAME, ALT_PROD_KIND_NAME) values (4, 2, 'Feed additive', 'Additive') matching (PROD_KIND_ID, LANG_ID);
update or insert into PROD_KINDS_LNG (PROD_KIND_ID, LANG_ID, PROD_KIND_NAME, ALT_PROD_KIND_NAME) values (5, 1, 'Премикс', 'Премикс') matching (PROD_KIND_ID, LANG_ID);
update or insert into PROD_KINDS_LNG (PROD_KIND_ID, LANG_ID, PROD_KIND_NAME, ALT_PROD_KIND_NAME) values (5, 2, 'Premix', 'Premix') matching (PROD_KIND_ID, LANG_ID);
update or insert into PROD_KINDS_LNG (PROD_KIND_ID, LANG_ID, PROD_KIND_NAME, ALT_PROD_KIND_NAME) values (6, 1, 'Рацион', 'Рацион') matching (PROD_KIND_ID, LANG_ID);
update or insert into PROD_KINDS_LNG (PROD_KIND_ID, LANG_ID, PROD_KIND_NAME, ALT_PROD_KIND_NAME) values (6, 2, 'Ration', 'Ration') matching (PROD_KIND_ID, LANG_ID);
set term ^ ;
execute block as
  declare variable v bigint;
begin
  if (gen_id(PROD_KINDS_GEN, 0) < 6) then v = gen_id(PROD_KINDS_GEN, 6 - gen_id(PROD_KINDS_GEN, 0));
end^
set term ; ^

/* Enzyme categories and the additivity matrices of enzymes that stand */
/* together in one recipe, and the phytase dose-response tensors in named */
/* versions. Rows below a matrix, a version, a tensor or a dose table go */
/* with it (cascading keys): the program deletes only the row it names. */

/* Enzyme categories: a fixed list. The recipe model keeps one sum per */
/* category, indexed by the category's key, so the keys are 1 to 4. */
create table FERMENT_CATEGORIES (
  FERMENT_CATEGORY_ID ID primary key,
  constraint CHK_FERMENT_CATEGORIES_ID check (FERMENT_CATEGORY_ID between 1 and 4)
);
create table FERMENT_CATEGORIES_LNG (
  FERMENT_CATEGORY_ID ID references FERMENT_CATEGORIES (FERMENT_CATEGORY_ID) on delete cascade,
  LANG_ID ID,
  FERMENT_CATEGORY_NAME varchar(64),
  FERMENT_CATEGORY_NAME_RPT varchar(64),
  constraint PK_FERMENT_CATEGORIES_LNG primary key (FERMENT_CATEGORY_ID, LANG_ID)
);
create view V_FERMENT_CATEGORIES (FERMENT_CATEGORY_ID, FERMENT_CATEGORY_NAME, FERMENT_CATEGORY_NAME_RPT) as
  select c.FERMENT_CATEGORY_ID, coalesce(l.FERMENT_CATEGORY_NAME, d.FERMENT_CATEGORY_NAME, b.FERMENT_CATEGORY_NAME),
    coalesce(l.FERMENT_CATEGORY_NAME_RPT, d.FERMENT_CATEGORY_NAME_RPT, b.FERMENT_CATEGORY_NAME_RPT)
  from FERMENT_CATEGORIES c
  left join FERMENT_CATEGORIES_LNG l on l.FERMENT_CATEGORY_ID = c.FERMENT_CATEGORY_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join FERMENT_CATEGORIES_LNG d on d.FERMENT_CATEGORY_ID = c.FERMENT_CATEGORY_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join FERMENT_CATEGORIES_LNG b on b.FERMENT_CATEGORY_ID = c.FERMENT_CATEGORY_ID and b.LANG_ID = 1;

/* Additivity matrices. A row is one combination of categories, a column a */
/* set of nutrients and nutrient groups, a coefficient (percent) belongs to */
/* a row, a column and a category. */
create table FERMENT_ADD_MXS (
  FERMENT_ADD_MX_ID ID primary key,
  FERMENT_ADD_MX_NAME_RPT varchar(100),
  GUID char(36)
);
create table FERMENT_ADD_MXS_LNG (
  FERMENT_ADD_MX_ID ID references FERMENT_ADD_MXS (FERMENT_ADD_MX_ID) on delete cascade,
  LANG_ID ID,
  FERMENT_ADD_MX_NAME varchar(100),
  constraint PK_FERMENT_ADD_MXS_LNG primary key (FERMENT_ADD_MX_ID, LANG_ID)
);
create view V_FERMENT_ADD_MXS (FERMENT_ADD_MX_ID, FERMENT_ADD_MX_NAME, FERMENT_ADD_MX_NAME_RPT, GUID) as
  select m.FERMENT_ADD_MX_ID, coalesce(l.FERMENT_ADD_MX_NAME, d.FERMENT_ADD_MX_NAME, b.FERMENT_ADD_MX_NAME),
    m.FERMENT_ADD_MX_NAME_RPT, m.GUID
  from FERMENT_ADD_MXS m
  left join FERMENT_ADD_MXS_LNG l on l.FERMENT_ADD_MX_ID = m.FERMENT_ADD_MX_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join FERMENT_ADD_MXS_LNG d on d.FERMENT_ADD_MX_ID = m.FERMENT_ADD_MX_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join FERMENT_ADD_MXS_LNG b on b.FERMENT_ADD_MX_ID = m.FERMENT_ADD_MX_ID and b.LANG_ID = 1;
set term ^ ;
create trigger V_FERMENT_ADD_MXS_BI for V_FERMENT_ADD_MXS before insert as
begin
  insert into FERMENT_ADD_MXS (FERMENT_ADD_MX_ID, FERMENT_ADD_MX_NAME_RPT, GUID)
    values (new.FERMENT_ADD_MX_ID, new.FERMENT_ADD_MX_NAME_RPT, coalesce(new.GUID, lower(uuid_to_char(gen_uuid()))));
  insert into FERMENT_ADD_MXS_LNG (FERMENT_ADD_MX_ID, LANG_ID, FERMENT_ADD_MX_NAME)
    values (new.FERMENT_ADD_MX_ID, F_DATA_LANG_ID(), new.FERMENT_ADD_MX_NAME);
end^
create trigger V_FERMENT_ADD_MXS_BU for V_FERMENT_ADD_MXS before update as
begin
  update FERMENT_ADD_MXS set FERMENT_ADD_MX_NAME_RPT = new.FERMENT_ADD_MX_NAME_RPT,
    GUID = coalesce(new.GUID, old.GUID) where FERMENT_ADD_MX_ID = old.FERMENT_ADD_MX_ID;
  if (new.FERMENT_ADD_MX_NAME is distinct from old.FERMENT_ADD_MX_NAME) then
    update or insert into FERMENT_ADD_MXS_LNG (FERMENT_ADD_MX_ID, LANG_ID, FERMENT_ADD_MX_NAME)
      values (old.FERMENT_ADD_MX_ID, F_DATA_LANG_ID(), new.FERMENT_ADD_MX_NAME) matching (FERMENT_ADD_MX_ID, LANG_ID);
end^
create trigger V_FERMENT_ADD_MXS_BD for V_FERMENT_ADD_MXS before delete as
begin
  delete from FERMENT_ADD_MXS where FERMENT_ADD_MX_ID = old.FERMENT_ADD_MX_ID;
end^
set term ; ^

create table FERMENT_ADD_MX_ROWS (
  FAMR_ID ID primary key,
  FERMENT_ADD_MX_ID ID references FERMENT_ADD_MXS (FERMENT_ADD_MX_ID) on delete cascade
);
create table FERMENT_ADD_MX_ROW_CTGS (
  FAMR_ID ID references FERMENT_ADD_MX_ROWS (FAMR_ID) on delete cascade,
  FERMENT_CATEGORY_ID ID references FERMENT_CATEGORIES (FERMENT_CATEGORY_ID) on delete cascade,
  constraint PK_FERMENT_ADD_MX_ROW_CTGS primary key (FAMR_ID, FERMENT_CATEGORY_ID)
);
create table FERMENT_ADD_MX_COLUMNS (
  FAMC_ID ID primary key,
  FERMENT_ADD_MX_ID ID references FERMENT_ADD_MXS (FERMENT_ADD_MX_ID) on delete cascade
);
/* A member of a column is one nutrient or one nutrient group. */
create table FERMENT_ADD_MX_COL_QLT_GRP (
  FAMC_ID ID references FERMENT_ADD_MX_COLUMNS (FAMC_ID) on delete cascade,
  QLT_ID INT_WNULL references QLT_DICT (QLT_ID) on delete cascade,
  QLT_GROUP_ID INT_WNULL references QLT_GROUPS (QLT_GROUP_ID) on delete cascade,
  constraint CHK_FERMENT_ADD_MX_COL_QLT_GRP check ((QLT_ID is null and QLT_GROUP_ID is not null)
    or (QLT_ID is not null and QLT_GROUP_ID is null))
);
create index IX_FERMENT_ADD_MX_COL_QLT_GRP on FERMENT_ADD_MX_COL_QLT_GRP (FAMC_ID);
create table FERMENT_ADD_MX_COEFF (
  FAMR_ID ID references FERMENT_ADD_MX_ROWS (FAMR_ID) on delete cascade,
  FAMC_ID ID references FERMENT_ADD_MX_COLUMNS (FAMC_ID) on delete cascade,
  FERMENT_CATEGORY_ID ID references FERMENT_CATEGORIES (FERMENT_CATEGORY_ID) on delete cascade,
  COEFF double precision,
  constraint PK_FERMENT_ADD_MX_COEFF primary key (FAMR_ID, FAMC_ID, FERMENT_CATEGORY_ID)
);

/* Phytase tensors: a version (MAIN_QLT_ID 111, the phytase activity) holds */
/* at most one tensor per animal kind, a tensor at most one dose table per */
/* nutrient, a dose table at most one value per dose. Doses are phytase */
/* activity in unit 26 and are not negative. */
create table FTU_TENSOR_LIST (
  FTL_ID ID primary key,
  FTL_NAME varchar(48),
  MAIN_QLT_ID INT_WNULL,
  GUID char(36)
);
create table FTU_TENSOR (
  FT_ID ID primary key,
  FTL_ID ID references FTU_TENSOR_LIST (FTL_ID) on delete cascade,
  BST_ID ID references BEAST (BST_ID) on delete cascade,
  constraint UQ_FTU_TENSOR_KIND unique (FTL_ID, BST_ID)
);
create table FTU_TENSOR_QLT (
  FTQ_ID ID primary key,
  FT_ID ID references FTU_TENSOR (FT_ID) on delete cascade,
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  MEASURE_ID INT_WNULL,
  constraint UQ_FTU_TENSOR_QLT_NUTRIENT unique (FT_ID, QLT_ID)
);
create table FTU_TENSOR_VALUES (
  FTQ_ID ID references FTU_TENSOR_QLT (FTQ_ID) on delete cascade,
  DOSE double precision not null,
  COEFF double precision,
  constraint PK_FTU_TENSOR_VALUES primary key (FTQ_ID, DOSE),
  constraint CHK_FTU_TENSOR_VALUES_DOSE check (DOSE >= 0)
);

/* The enzyme categories, in Russian and English. Category 2 is phytase: a */
/* recipe with an enzyme of this category holds phytase. */
update or insert into FERMENT_CATEGORIES (FERMENT_CATEGORY_ID) values (1) matching (FERMENT_CATEGORY_ID);
update or insert into FERMENT_CATEGORIES (FERMENT_CATEGORY_ID) values (2) matching (FERMENT_CATEGORY_ID);
update or insert into FERMENT_CATEGORIES (FERMENT_CATEGORY_ID) values (3) matching (FERMENT_CATEGORY_ID);
update or insert into FERMENT_CATEGORIES (FERMENT_CATEGORY_ID) values (4) matching (FERMENT_CATEGORY_ID);
update or insert into FERMENT_CATEGORIES_LNG (FERMENT_CATEGORY_ID, LANG_ID, FERMENT_CATEGORY_NAME, FERMENT_CATEGORY_NAME_RPT) values (1, 1, 'Карбогидразы', 'Карбогидразы') matching (FERMENT_CATEGORY_ID, LANG_ID);
update or insert into FERMENT_CATEGORIES_LNG (FERMENT_CATEGORY_ID, LANG_ID, FERMENT_CATEGORY_NAME, FERMENT_CATEGORY_NAME_RPT) values (1, 2, 'Carbohydrases', 'Carbohydrases') matching (FERMENT_CATEGORY_ID, LANG_ID);
update or insert into FERMENT_CATEGORIES_LNG (FERMENT_CATEGORY_ID, LANG_ID, FERMENT_CATEGORY_NAME, FERMENT_CATEGORY_NAME_RPT) values (2, 1, 'Фитазы', 'Фитазы') matching (FERMENT_CATEGORY_ID, LANG_ID);
update or insert into FERMENT_CATEGORIES_LNG (FERMENT_CATEGORY_ID, LANG_ID, FERMENT_CATEGORY_NAME, FERMENT_CATEGORY_NAME_RPT) values (2, 2, 'Phytases', 'Phytases') matching (FERMENT_CATEGORY_ID, LANG_ID);
update or insert into FERMENT_CATEGORIES_LNG (FERMENT_CATEGORY_ID, LANG_ID, FERMENT_CATEGORY_NAME, FERMENT_CATEGORY_NAME_RPT) values (3, 1, 'Протеазы', 'Протеазы') matching (FERMENT_CATEGORY_ID, LANG_ID);
update or insert into FERMENT_CATEGORIES_LNG (FERMENT_CATEGORY_ID, LANG_ID, FERMENT_CATEGORY_NAME, FERMENT_CATEGORY_NAME_RPT) values (3, 2, 'Proteases', 'Proteases') matching (FERMENT_CATEGORY_ID, LANG_ID);
update or insert into FERMENT_CATEGORIES_LNG (FERMENT_CATEGORY_ID, LANG_ID, FERMENT_CATEGORY_NAME, FERMENT_CATEGORY_NAME_RPT) values (4, 1, 'Амилазы', 'Амилазы') matching (FERMENT_CATEGORY_ID, LANG_ID);
update or insert into FERMENT_CATEGORIES_LNG (FERMENT_CATEGORY_ID, LANG_ID, FERMENT_CATEGORY_NAME, FERMENT_CATEGORY_NAME_RPT) values (4, 2, 'Amylases', 'Amylases') matching (FERMENT_CATEGORY_ID, LANG_ID);

/* The rights of every account on every object made so far (keep this block last in the file) */
set term ^ ;
execute block as
  declare variable N varchar(63);
begin
  for select trim(RDB$RELATION_NAME) from RDB$RELATIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0 into :N do
    execute statement 'grant all on "' || N || '" to public';
  for select trim(RDB$PROCEDURE_NAME) from RDB$PROCEDURES
      where coalesce(RDB$SYSTEM_FLAG, 0) = 0 and RDB$PACKAGE_NAME is null into :N do
    execute statement 'grant execute on procedure "' || N || '" to public';
  for select trim(RDB$FUNCTION_NAME) from RDB$FUNCTIONS
      where coalesce(RDB$SYSTEM_FLAG, 0) = 0 and RDB$PACKAGE_NAME is null into :N do
    execute statement 'grant execute on function "' || N || '" to public';
  for select trim(RDB$GENERATOR_NAME) from RDB$GENERATORS where coalesce(RDB$SYSTEM_FLAG, 0) = 0 into :N do
    execute statement 'grant usage on generator "' || N || '" to public';
end^
set term ; ^